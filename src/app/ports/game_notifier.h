/*
 * Receives what the rules announce through `rules::Notifier` and passes it on with the help of one
 * interface context. The object keeps nothing but a reference to that context, so the context has
 * to outlive it. Texts arrive as views and references, so an override that shows something later
 * has to copy what it needs before it returns.
 */
#pragma once

#include "rules/ports/notifier.h"

namespace interface {
// A reference needs no more than this declaration; a source file that calls into the context has
// to include the full header.
class Context;
}

namespace app {

/// Shows what the rules have to tell: as popups, map messages, sounds and screens.
class GameNotifier final : public rules::Notifier {
public:
    explicit GameNotifier(interface::Context& context) : m_context(context) {}

    void popup(std::string_view key, const rules::Slots& slots) override;
    void report(std::string_view key, const rules::Slots& slots, const std::vector<std::string>& lines) override;
    void summary(std::string_view key, const rules::Slots& slots) override;
    void mapMessage(core::TilePos pos, std::string_view key, const rules::Slots& slots, bool wait) override;
    void techPopup(std::string_view key, const rules::Slots& slots, int tech) override;
    void embassyPopup(std::string_view key, const rules::Slots& slots) override;
    void announcePlayerDestroyed(int destroyed, int destroyer) override;
    void wonderStarted(int player, int wonder) override;

    void playSound(rules::Sound sound) override;
    void playCityEventSound(rules::CityEventSound sound) override;
    void startEraMusic(int era) override;
    void updateMusic() override;

    void openEncyclopedia(std::string_view pageKey) override;
    void noteCivilDisorder(const rules::City& city) override;
    void historyBook() override;
    void newEraSplash(int era) override;
    void wonderCompleted(int wonder, const rules::City& city) override;
    void spaceshipPartAdded(int player) override;
    void spaceshipLaunched() override;
    void gameEnding() override;
    void closingSequence(rules::GameResult result, int winner) override;

private:
    interface::Context& m_context;
};

} // namespace app
