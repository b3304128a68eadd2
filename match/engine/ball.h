#pragma once
#include <cstdint>

// The ball of the running match (TEngine::ball).
class TBall {
public:
    float x = 0, y = 0;
    float z = 0;
    float x_dest = 0, y_dest = 0;
    int32_t speed = 1;    // metres per tick
    int32_t bounces = 0;  // random bounces since last taken cleanly
    int32_t status = 1;   // 1: a ball that reaches its destination bounces on
    float start_x = 0, start_y = 0;  // where the current disposal started

    static int32_t ballTrailCounter;

    void UpdatePosition(float xd, float yd)
    {
        x_dest = xd;
        y_dest = yd;
    }
    void Set50mStatistic()
    {
        start_x = x;
        start_y = y;
    }
    // 1 the disposal entered the side's attacking 50, 2 it left its defensive 50, else 0.
    int32_t Get50mStatistic(int32_t side) const;
    void Move();
    void UpdatePositionRandom(int32_t range, int32_t offset);
};
