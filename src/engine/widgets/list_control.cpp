/*
 * Holds one item model and five list widgets that work on it, and passes each call on to the
 * widget that the present kind selects. Without a kind current() is null, which every method that
 * forwards to it has to test first.
 */
#include "engine/widgets/list_control.h"

namespace engine {

ListControl::ListControl(Engine& engine)
    : m_model(engine), m_textList(engine, &m_model), m_optionList(engine, &m_model), m_checkList(engine, &m_model),
      m_pictureList(engine, &m_model), m_editList(engine, &m_model)
{}

std::array<ListBase*, 5> ListControl::lists()
{
    return {&m_textList, &m_optionList, &m_checkList, &m_pictureList, &m_editList};
}

ListBase* ListControl::current()
{
    switch (m_kind) {
    case ListKind::Check: return &m_checkList;
    case ListKind::Text: return &m_textList;
    case ListKind::Edit: return &m_editList;
    case ListKind::Picture: return &m_pictureList;
    case ListKind::Option: return &m_optionList;
    default: return nullptr;
    }
}

void ListControl::reset()
{
    for (ListBase* list : lists())
        list->reset();
}

void ListControl::addItem(std::string_view text, int value)
{
    // The text list measures how many lines a text wraps to, so its items go through its own
    // addItem and not straight into the model.
    if (m_kind == ListKind::Text)
        m_textList.addItem(text, value);
    else if (current())
        m_model.addItem(text, value);
}

int ListControl::itemCount()
{
    const ListBase* list = current();
    return list ? list->itemCount() : 0;
}

Status ListControl::layout()
{
    if (ListBase* list = current())
        return list->layout();
    m_model.layout.total = {};
    return Status::Ok;
}

Status ListControl::create(ListKind kind, Widget& parent, Point at, WidgetFlags flags)
{
    // Only one of them is ever on the screen.
    for (ListBase* list : lists())
        list->ImageWidget::reset();
    // The loop above names ImageWidget::reset to bypass the lists' own overrides, since those of
    // ListWidget and ListView would also put back the default look and drop the callbacks.
    m_kind = kind;
    ListBase* list = current();
    return list ? list->create(parent, at, flags) : Status::BadArgument;
}

} // namespace engine
