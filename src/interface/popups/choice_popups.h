#pragma once

#include "rules/ports/prompter.h"

namespace engine {
class Sprite;
}

/// The two popups with a drop-down list in their text: what to research, and what to build.
namespace interface {

class Context;

rules::ResearchAnswer askResearch(Context& context, const rules::ResearchQuestion& question);
rules::NextBuildAnswer askNextBuild(Context& context, std::string_view key, const rules::Slots& slots,
                                    const rules::City& city, rules::Build completed);

// A build as every production menu shows it.

/// Such as "Temple (12 turns)".
std::string productionEntryText(const Context& context, const rules::City& city, rules::Build build);
/// Null when there is none.
const engine::Sprite* pictureOfBuild(Context& context, rules::Build build, bool large);
int encyclopediaPageOf(const Context& context, rules::Build build);

} // namespace interface
