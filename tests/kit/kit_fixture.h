#pragma once
#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "gfx/renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A fresh kit per test, driven through the screen driver's clock and input.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GUI.Reset();
        driver = std::make_unique<ScreenDriver>();
    }
    void TearDown() override
    {
        driver.reset();
        GUI.Reset();
    }

    // (id, data) of the queued events of one gadget, taken out of the queue.
    std::vector<std::pair<int, int>> EventsOf(const ifsoGUI_Base *g)
    {
        std::vector<std::pair<int, int>> out;
        for (const ifsoGUI_Event &e : driver->TakeEvents())
            if (e.gadget == g) out.emplace_back(e.id, e.data);
        return out;
    }
    static std::vector<int> Ids(const std::vector<std::pair<int, int>> &events)
    {
        std::vector<int> ids;
        for (const auto &e : events) ids.push_back(e.first);
        return ids;
    }

    std::unique_ptr<ScreenDriver> driver;
};
