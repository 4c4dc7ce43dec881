#include "screens/encyclopedia/encyclopedia.h"

#include "screens/encyclopedia/lorecodex.h"
#include "screens/encyclopedia/tutorial.h"

namespace screens {
namespace {

class Encyclopedia final : public interface::Encyclopedia {
public:
    explicit Encyclopedia(interface::Context& context) : m_codex(context) {}

    int pageFor(int index, interface::PageCategory category) const override
    {
        return m_codex.index().pageFor(index, static_cast<Category>(category));
    }
    int pageIndexByKey(std::string_view key) const override { return m_codex.index().pageIndexByKey(key); }
    std::string pageTitle(int page) const override
    {
        const LorecodexPage* found = m_codex.index().page(page);
        return found ? found->title() : std::string();
    }
    void openPage(int page) override { m_codex.openPage(page); }

    Lorecodex& codex() { return m_codex; }

private:
    Lorecodex m_codex;
};

} // namespace

Lorecodex* lorecodexOf(interface::Encyclopedia& encyclopedia)
{
    auto* ours = dynamic_cast<Encyclopedia*>(&encyclopedia);
    return ours ? &ours->codex() : nullptr;
}

std::unique_ptr<interface::Lessons> makeLessons(interface::Context& context)
{
    return std::make_unique<Tutorial>(context);
}

std::unique_ptr<interface::Encyclopedia> makeEncyclopedia(interface::Context& context)
{
    return std::make_unique<Encyclopedia>(context);
}

} // namespace screens
