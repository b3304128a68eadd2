/*
 * Holds the frontend in use; a default one stands in until another is set.
 */
#include "common/frontend.h"

namespace {
Frontend nullFrontend;
Frontend *current = &nullFrontend;
}

void Frontend::FatalMessage(const std::string &text) { throw FatalLoadError(text); }

Frontend &FE() { return *current; }

void SetFrontend(Frontend *frontend) { current = frontend ? frontend : &nullFrontend; }
