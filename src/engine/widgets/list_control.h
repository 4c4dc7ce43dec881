#pragma once

#include "engine/widgets/check_list_view.h"
#include "engine/widgets/edit_list_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/list_widget.h"
#include "engine/widgets/picture_list_view.h"

namespace engine {

enum class ListKind { None = 0, Check = 1, Text = 2, Edit = 4, Picture = 8, Option = 16 };

/// One list model and the five lists that can show it, of which the kind chooses one. It is for whoever learns the
/// kind at run time, as a popup does; a screen that knows it holds that list itself.
class ListControl {
public:
    explicit ListControl(Engine& engine);

    /// Resets all five and the model. The kind stays.
    void reset();
    ListKind kind() const { return m_kind; }
    void setKind(ListKind kind) { m_kind = kind; }

    /// Dropped while there is no kind. Pictures and edit fields are added to their own lists.
    void addItem(std::string_view text, int value);
    int itemCount();

    Status layout();
    /// `BadArgument` for no kind.
    Status create(ListKind kind, Widget& parent, Point at, WidgetFlags flags = {});
    /// The list of the present kind; null for none.
    ListBase* current();

    TextList& model() { return m_model; }
    TextListStyle& style() { return m_model.style; }
    ListWidget& textList() { return m_textList; }
    ListView& optionList() { return m_optionList; }
    CheckListView& checkList() { return m_checkList; }
    PictureListView& pictureList() { return m_pictureList; }
    EditListView& editList() { return m_editList; }

private:
    /// Unlike a list that stands alone, this one ignores the right button.
    struct LeftButtonList final : ListWidget {
        using ListWidget::ListWidget;
        void onRightButtonDown(Point) override {}
        void onRightDoubleClick(Point) override {}
    };

    std::array<ListBase*, 5> lists();

    ListKind m_kind = ListKind::None;
    TextList m_model;
    LeftButtonList m_textList;
    ListView m_optionList;
    CheckListView m_checkList;
    PictureListView m_pictureList;
    EditListView m_editList;
};

} // namespace engine
