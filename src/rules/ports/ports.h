#pragma once

#include "rules/ports/host.h"
#include "rules/ports/notifier.h"
#include "rules/ports/prompter.h"
#include "rules/ports/stage.h"

namespace rules {

/// The only ways in which the rules reach what lies above them. The ports must outlive the game.
struct Ports {
    Prompter& prompter;
    Notifier& notifier;
    Stage& stage;
    Host& host;
};

/// The ports of a game that nobody watches.
struct SilentPorts {
    Prompter prompter;
    Notifier notifier;
    Stage stage;
    Host host;

    operator Ports() { return {prompter, notifier, stage, host}; }
};

} // namespace rules
