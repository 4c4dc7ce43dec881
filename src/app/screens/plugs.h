#pragma once

namespace interface {
class Context;
}

/// Puts the real screens and sounds behind the context's ports, in place of the silent ones.
namespace app {

/// Once the preferences have been read. Without the library or a device, the game stays silent.
void plugSound(interface::Context& context, bool withSoundSet);
void plugMedia(interface::Context& context);

void plugEncyclopedia(interface::Context& context);
void plugCityScreens(interface::Context& context);
void plugCityView(interface::Context& context);
void plugAdvisors(interface::Context& context);
void plugNegotiation(interface::Context& context);
void plugRecords(interface::Context& context);
void plugRewards(interface::Context& context);

/// Once the main screen exists. Groups hear of new rules in this order, so the others can look up pages by then.
inline void plugScreens(interface::Context& context)
{
    plugEncyclopedia(context);
    plugCityScreens(context);
    plugCityView(context);
    plugAdvisors(context);
    plugNegotiation(context);
    plugRecords(context);
    plugRewards(context);
    plugMedia(context);
}

} // namespace app
