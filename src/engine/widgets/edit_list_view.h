#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_base.h"

namespace engine {

/// A form of labelled one-line fields. The model's items are the labels.
class EditListView : public ListBase {
public:
    static constexpr int kMostFields = 10;

    using ListBase::ListBase;

    void reset() override;
    /// `Failed` for an eleventh. Without a default text, one given by `setDefaultText` stays.
    Status addField(std::string_view label, std::optional<std::string_view> defaultText, int maxLength);
    void setDefaultText(std::string_view text, int index);
    void setAllMaxLengths(int length);

    /// What the player has left in a field, until the next reset; nothing when it has no edit box.
    std::optional<std::string_view> text(int index) const;
    /// Null before `create`.
    EditBox* editBox(int index) const;

    Status layout() override;
    Status create(Widget& parent, Point at, WidgetFlags flags = {}) override;

    void draw() override;
    void onFocus(bool gained) override;
    void focusNext() override;

private:
    struct Field {
        std::string defaultText;
        int maxLength = EditBox::kDefaultMaxLength;
        std::unique_ptr<EditBox> box;
    };

    int shownFieldCount() const;
    Rect cellRect(int index) const;
    Status createEditBox(int index);

    std::array<Field, kMostFields> m_fields;
    int m_widestLabel = 0;
};

} // namespace engine
