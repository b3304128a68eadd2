#pragma once
// A frontend that keeps every message box the game shows, for tests that
// check what the user is told.
#include "common/frontend.h"

#include <string>
#include <vector>

class MessageFrontend : public Frontend {
public:
    std::vector<std::string> messages;
    void Message(const std::string &text) override { messages.push_back(text); }
};
