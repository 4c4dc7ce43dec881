// How a popup measures and draws itself.
#include "engine/engine.h"
#include "engine/popups/popup.h"

namespace engine {
namespace {

constexpr int kNarrowestDropDown = 200;
constexpr int kDropDownAllowance = 50;

} // namespace

// Sizes follow from each other: the picture and the list give a width, the width gives the text's
// height and the buttons' widths, and the height is summed up last. build() relies on the
// resulting m_geometry.
void Popup::layout()
{
    if (m_list.pictureList().itemCount() > 1 && !owner())
        m_list.setKind(ListKind::Picture);
    // Measuring needs the fonts that draw() will use, or the text's height would not match what is
    // drawn.
    host().canvas().setTextLook(m_style.look.bodyText);

    PopupGeometry& sizes = m_geometry;
    const Rect& insets = m_style.insets;
    // measurePicture() and measureButtons() return early when there is nothing to measure and
    // count on these zeros.
    sizes = {};
    sizes.margin = owner() ? 0 : enlarged(m_style.sideMargin);
    sizes.gap = enlarged(m_style.buttonGap);
    measurePicture();
    if (owner()) {
        const Rect& frame = m_content.owner.frame;
        m_list.style().size = {frame.width() - insets.left - insets.right, frame.height() - insets.top - insets.bottom};
    }

    prepareList();
    const Size listSize = measureList();
    sizes.size.width = owner() ? listSize.width : contentWidth(listSize.width);
    sizes.textHeight =
        m_content.lines.empty() ? 0 : host().canvas().textItemsHeight(m_content.lines, textWidth(sizes.size.width));
    measureButtons();
    beforeSizing();
    if (has(PopupFlag::Passive))
        sizes.button.height = 0;

    if (owner()) {
        fitIntoOwner();
    } else {
        // A gap counts only beside something that exists. With no insets, a margin of 10, gaps of
        // 4, a picture 60 high, text 40 high, a list of 100 and buttons of 21, the height is 60 +
        // 20 + 100 + 21 + 8 = 209.
        const int gaps = (hasList() ? sizes.gap : 0) + (sizes.button.height > 0 ? sizes.gap : 0);
        sizes.size.height = std::max(sizes.picture.height, sizes.textHeight) + 2 * sizes.margin + listSize.height +
                            sizes.button.height + gaps + insets.top + insets.bottom;
        // Added after the text was measured, which is why draw() takes the insets off again to
        // wrap at the same width.
        sizes.size.width += insets.left + insets.right;
    }
    afterLayout();
}

/// What the margins and the picture leave of a width.
int Popup::textWidth(int width) const
{
    return width - 2 * m_geometry.margin - m_geometry.picture.width;
}

void Popup::measurePicture()
{
    if (!m_picture)
        return;
    m_geometry.picture = scaled(m_picture->size(), m_style.look.pictureScale);
    // The width includes the space up to the text: 60 pixels become 74 with a margin of 10 and a
    // gap of 4.
    m_geometry.picture.width += m_geometry.margin + (m_content.lines.empty() ? 0 : m_geometry.gap);
}

void Popup::prepareList()
{
    // Its meaning depends on the list: a maximum length for edit fields, an item's id in the
    // default case, where -1 stands for the first row.
    const int active = m_content.activeItem;
    TextList& model = m_list.model();
    switch (m_list.kind()) {
    case ListKind::Edit:
        if (active > 0)
            m_list.editList().setAllMaxLengths(active);
        break;
    case ListKind::Picture:
        m_list.pictureList().setScale(m_style.look.pictureScale.xNumerator, m_style.look.pictureScale.denominator);
        break;
    default: {
        const int index = active == -1 ? 0 : model.indexOfId(active);
        model.selectedIndex = index < model.itemCount() ? index : 0;
        m_list.textList().onChoose = m_list.optionList().onChoose = [this](int) { onListChoice(); };
    }
    }
}

/// Without items, the size that was set.
Size Popup::measureList()
{
    return hasList() && m_list.layout() == Status::Ok ? m_list.model().layout.total : m_list.style().size;
}

int Popup::contentWidth(int listWidth)
{
    int width = std::max(m_geometry.picture.width, listWidth);
    if (const Font* captionFont = look().captionFont)
        width = std::max(width, captionFont->textWidth(caption()));
    if (const DropDownList* selector = engine().substitutions().dropDownSlot(0).list;
        selector && !selector->currentText().empty()) {
        const int fieldWidth = std::max(kNarrowestDropDown, host().canvas().textWidth(selector->currentText()));
        // The field counts as at least 200 wide, so with a picture taking 74 the content needs 200
        // + 74 + 50 = 324.
        width = std::max(width, fieldWidth + m_geometry.picture.width + kDropDownAllowance);
    }
    return width + m_content.listX.value_or(m_geometry.margin) + m_geometry.margin;
}

void Popup::measureButtons()
{
    PopupGeometry& sizes = m_geometry;
    const bool hasOk = !has(PopupFlag::Passive) && !has(PopupFlag::NoOkButton);
    // The flags add 0 or 1 each. Stopping at a count of zero also keeps the division below from
    // failing.
    sizes.buttonCount = static_cast<int>(m_content.buttonLabels.size()) + has(PopupFlag::Cancel) + hasOk;
    if (sizes.buttonCount == 0)
        return;
    const Font* font = m_style.look.buttonText.styleFont(TextStyle::Plain);
    sizes.button.height = (font ? *font : engine().defaultFont()).capHeight() * 7 / 4;
    // Three buttons with gaps of 4 in a width of 300 with margins of 10 get (300 - 20 - 8) / 3 =
    // 90 pixels each.
    sizes.button.width =
        (sizes.size.width - 2 * sizes.margin - (sizes.buttonCount - 1) * sizes.gap) / sizes.buttonCount;
}

void Popup::fitIntoOwner()
{
    m_geometry.size = m_content.owner.frame.size();
    // layout() had given the list the whole frame less the insets. From a height of 200, buttons
    // of 21 and a picture of 60 beside text of 40 leave 119.
    m_list.style().size.height -= m_geometry.button.height + std::max(m_geometry.picture.height, m_geometry.textHeight);
}

void Popup::draw()
{
    const PopupLook& look = m_style.look;
    const PopupGeometry& sizes = m_geometry;
    const Rect& insets = m_style.insets;
    Canvas& target = host().canvas();
    engine().graphics().setDrawScale({});
    target.clearLinks();
    target.clearDropDownSpots();

    if (!isHosted() && !drawCustomBackground()) {
        if (look.backgroundImage && !owner())
            target.tileCanvas(*look.backgroundImage, target.bounds());
        else
            copyParentBackground(look.backgroundColour);
    }

    const Point corner = m_origin + Point{sizes.margin + insets.left, sizes.margin + insets.top};
    if (m_picture)
        drawPicture(corner);

    int textBottom = corner.y;
    if (!m_content.lines.empty()) {
        target.setTextLook(look.bodyText);
        textBottom = target.drawTextItems(m_content.lines, corner + Point{sizes.picture.width, 0},
                                          textWidth(sizes.size.width - insets.left - insets.right));
    }
    // createList() places the list from here, so draw() has to run before it.
    m_listOrigin = {corner.x, std::max(corner.y + sizes.picture.height, textBottom)};
}

void Popup::drawPicture(Point corner)
{
    const DrawScale scale = m_style.look.pictureScale;
    const Size trimmed = scaled({m_picture->offset().x, m_picture->offset().y}, scale);
    // Only the plain draw shows a picture that a script has named.
    engine().graphics().setDrawScale(scale);
    // The picture's own offset is scaled with it and taken off the corner: {5, 3} at double size
    // moves the draw 10 to the left and 6 up.
    m_picture->draw(host().canvas(), corner - Point{trimmed.width, trimmed.height});
    // The scale is the graphics' own state and would otherwise carry over to whatever is drawn
    // next.
    engine().graphics().setDrawScale({});
}

void Popup::onFramePartDrawn(Canvas& piece, FramePiece which)
{
    if (m_framePicture && which == FramePiece::Top)
        m_framePicture->draw(piece, {look().bevelLines, look().bevelLines});
}

} // namespace engine
