#pragma once
// The open senior-coaching posts the clubs' daily routine lists for the
// clubless human coach (the screens' list of available jobs).
#include <string>
#include <vector>

struct AvailableJob {
    std::string club;
    std::string league;
    std::string action;  // "Apply"
};

const std::vector<AvailableJob> &AvailableJobs();
