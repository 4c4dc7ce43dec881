#include "interface/front_end/file_chooser.h"

#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/sheet.h"
#include "interface/style/widget_sheets.h"

namespace interface {

namespace {

using engine::Key;
using engine::Rect;
using engine::WidgetFlag;

constexpr engine::Size kSize{342, 402};
constexpr Rect kTitle{0, 4, 342, 22};
constexpr Rect kList{14, 42, 319, 330};
/// Beside the list and as tall as it: 24 pixels at x 327 would reach past the window's right edge.
constexpr Rect kScrollBar = Rect::at(317, kList.top, 20, kList.height());
constexpr Rect kNameField{17, 332, 317, 352};
constexpr engine::Point kOkButton{272, 362};
constexpr int kButtonGap = 6;
constexpr int kButtonHeight = 26;
constexpr int kRowHeight = 22;
constexpr int kEntryFontSize = 14;
constexpr int kLongestName = 64;
constexpr auto kSelectedEntry = engine::Colour::raw(0x7C00);

// The list sits in a lighter, ruled field of the parchment, under a gilt rule beneath the title.
constexpr Rect kListField{11, 39, 339, 331};
constexpr auto kFieldFill = engine::Colour::rgb(0xfa, 0xf4, 0xe2);
constexpr auto kFieldShadow = engine::Colour::rgb(0xa8, 0x8e, 0x5c);
constexpr auto kFieldLight = engine::Colour::rgb(0xff, 0xfb, 0xf0);
constexpr int kRuleY = 30;
constexpr int kRuleInset = 46;
constexpr auto kGoldLight = engine::Colour::rgb(0xe6, 0xcc, 0x80);
constexpr auto kGoldDark = engine::Colour::rgb(0x7d, 0x5a, 0x22);

} // namespace

FileChooser::FileChooser(Context& context, std::string_view title, std::string_view path, std::string_view extension)
    : ImageWidget(context.engine()), m_context(context), m_title(title), m_scrollBar(context.engine()),
      m_window(context.engine())
{
    setName("FILE_CHOOSER");
    layout();
    m_window.setPath(path);
    m_window.addExtension(extension);
}

void FileChooser::layout()
{
    useLargeScrollBarArt(m_context);
    setupInRect(Rect::at({}, kSize), WidgetFlag::Shaped);
    centreOnScreen();
    redraw();

    const InterfaceArt& art = m_context.art();
    const Rect ok = Rect::at(kOkButton, {art.popupButtonsA[0].width(), kButtonHeight});
    m_window.create(
        *this, {.list = kList,
                .nameField = kNameField,
                .okButton = ok,
                .cancelButton = Rect::at(ok.right + kButtonGap, ok.top, art.popupButtonsB[0].width(), kButtonHeight)});
    const Sheet icons(engine(), kFileIconCells.file);
    m_window.icons() = {.folder = icons.cut(kFileIconCells[1]),
                        .file = icons.cut(kFileIconCells[2]),
                        .parentFolder = icons.cut(kFileIconCells[0])};
    styleList();
    styleNameField();
    m_window.okButton().redraw();
    m_window.cancelButton().redraw();
}

void FileChooser::styleList()
{
    engine::ListWidget& list = m_window.list();
    engine::TextListStyle& style = list.style();
    style.textIndent = m_window.icons().folder.width() * 3 / 2;
    // The game names a save by its reign and year; at the popups' size such a name breaks over two rows.
    style.text.setFonts(m_context.fonts().getFont(kEntryFontSize));
    style.text.setTextColours(kBlack, engine::Colour::none(), {1, 1});
    style.fixedRowHeight = kRowHeight;
    style.spacing = 0;
    style.requestedColumns = 1;
    style.frameCount = 0;
    style.flags.clear(engine::TextListFlag::ClickSendsOk);
    list.selectedTextColour = kSelectedEntry;
    list.selectedFillColour = engine::Colour::none();
    list.frameWidth = 2;
    // The chosen entry is ringed in the gilt of the rule above the list, not in the lists' usual rose.
    list.m_selectionLight = kGoldDark;
    list.m_selectionDark = kGoldDark;
}

void FileChooser::styleNameField()
{
    engine::EditBox& field = m_window.nameField();
    engine::EditBoxStyle& style = field.style();
    style.background = kFieldPaper;
    style.bevelLight = kFieldEdge;
    style.bevelDark = kFieldEdge;
    style.selectionText = kBlack;
    style.selection = kFieldSelection;
    field.canvas().setTextColours(kBlack);
    field.setMaxLength(kLongestName);
    field.onFocus(true);
    field.redraw();
}

void FileChooser::draw()
{
    canvas().clear(engine::Colour::key());
    canvas().drawBorderBox(clientBounds(), m_context.art().popupBorders.borderSet());
    canvas().fillRect(kListField, kFieldFill);
    canvas().drawBevelRect(kListField, kFieldLight, kFieldShadow);
    canvas().drawHorizontalLine(kRuleInset, kSize.width - kRuleInset, kRuleY, kGoldDark);
    canvas().drawHorizontalLine(kRuleInset + 6, kSize.width - kRuleInset - 6, kRuleY + 1, kGoldLight);
    canvas().setTextColours(kBlack);
    canvas().withFont(m_context.fonts().heading())->drawTextInRect(m_title, kTitle);
}

engine::AttachedScrollBar* FileChooser::providedChildScrollBar()
{
    m_scrollBar.setup(kScrollBar, *this, engine::kVerticalScrollBar, engine::ScrollBarFlag::Transparent);
    m_scrollBar.hide();
    return &m_scrollBar;
}

/// Whatever has the focus, the keys that move through a list go to the list, and all others edit the name.
bool FileChooser::onCommandKey(char character, engine::KeyCode key)
{
    if (key == Key::Up || key == Key::Down || key == Key::PageUp || key == Key::PageDown)
        return m_window.list().hasFocus() || m_window.list().onKeyDown(key);
    return !m_window.nameField().hasFocus() && m_window.nameField().onCommandKey(character, key);
}

void FileChooser::onChildListSelect(int /*value*/)
{
    m_window.nameField().setText(m_window.list().selectedText());
}

} // namespace interface
