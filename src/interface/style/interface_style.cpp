/*
 * Fills the engine's shared style records, from which popups, buttons, lists, menus, edit boxes
 * and scroll bars take their look. installWidgetDefaults() puts in the pictures and a few fonts,
 * then calls applyInterfaceStyle(), which writes the colours, the metrics and the remaining fonts
 * and ends by choosing the large scroll bar art. Many entries are addresses of sprites and fonts
 * reached through the context, so these must be loaded first and stay in place for as long as the
 * engine draws with them. The caption and menu painters are handed over as callbacks.
 */
#include "interface/style/interface_style.h"

#include "engine/engine.h"
#include "engine/popups/list_popup.h"
#include "engine/popups/popup_defaults.h"
#include "engine/widgets/list_control.h"
#include "engine/widgets/menu.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"

namespace interface {

namespace {

using engine::Colour;
using engine::FontStyle;
using engine::statePictures;
using engine::TextStyle;

constexpr auto kPaper = Colour::rgb(255, 247, 222);
constexpr auto kPaperEdge = Colour::rgb(173, 174, 148);
constexpr auto kRose = Colour::rgb(217, 141, 141);
constexpr auto kChosenRowGilt = Colour::rgb(0x7d, 0x5a, 0x22);
constexpr auto kListEdge = Colour::raw(0x6E31);
constexpr auto kLinkText = Colour::raw(0x001F);
// A palette entry rather than a fixed colour, so what it looks like depends on the palette in use.
constexpr auto kPaletteBlack = Colour::index(0);

// Styles that stylePopups() colours alike; link text is left out because it gets a colour of its
// own.
constexpr TextStyle kUnlinkedStyles[] = {TextStyle::Plain, TextStyle::Brace, TextStyle::Bracket};

/// The engine keeps only their addresses.
struct ButtonBoxes {
    // One set for each entry of InterfaceArt::frameStyles, which must not hold more than three.
    std::array<engine::BorderSet, 3> byState;
};

// The bar's sprites run left end, middle, right end, and the middle one becomes `top`. The result
// points into `bar`, which must therefore outlive it.
engine::FacePieces barPieces(const Sprites<3>& bar)
{
    return {.top = &bar[1], .topLeft = &bar[0], .topRight = &bar[2]};
}

// The clip rectangle of `piece` serves as the caption's area, less the indent at its left.
// CaptionLeft wins if both flags are set, and without a caption font the canvas keeps the fonts it
// has.
void drawWidgetCaption(engine::ImageWidget& widget, std::string_view text, engine::Canvas& piece)
{
    const engine::WidgetLook& look = widget.look();
    piece.setStyleColours(TextStyle::Plain, look.captionColours);
    if (look.captionFont)
        piece.setFonts(*look.captionFont);

    engine::Rect area = piece.clipRect();
    area.left += look.captionIndent;
    if (widget.has(engine::WidgetFlag::CaptionLeft))
        piece.drawTextLeftInRect(text, area);
    else if (widget.has(engine::WidgetFlag::CaptionRight))
        piece.drawTextRightInRect(text, area);
    else
        piece.drawTextInRect(text, area);
    // The caller's clip does not survive the call, so the area has to be read before this.
    piece.resetClipRect();
}

void installPictures(engine::Engine& engine, const InterfaceArt& art)
{
    engine::PopupStyle& popups = engine.shared<engine::PopupDefaults>().style;
    // An empty sprite is passed on as null, so that the popups never hold the address of a picture
    // that did not load.
    popups.look.backgroundImage = art.popupBackground ? &art.popupBackground : nullptr;
    // The first picture of set A answers for both sets. If it is empty, the OK and Cancel pictures
    // stay as they were.
    if (art.popupButtonsA[0]) {
        popups.okPictures = statePictures(art.popupButtonsA);
        popups.cancelPictures = statePictures(art.popupButtonsB);
    }

    // The border sets are made here and not held by the art, so they live in the engine's shared
    // storage; pointers to local copies would dangle once this function returns.
    auto& boxes = engine.shared<ButtonBoxes>().byState;
    std::ranges::transform(art.frameStyles, boxes.begin(), &FrameArt::borderSet);
    engine::ButtonStyle& buttons = engine.shared<engine::ButtonStyle>();
    buttons.pushButtonBoxes = {&boxes[0], &boxes[1], &boxes[2]};
    buttons.dialogButtonPieces = barPieces(art.buttonBars[0]);
    buttons.pressedDialogButtonPieces = barPieces(art.buttonBars[1]);

    engine.shared<engine::CheckListStyle>() = {&art.checkBoxPictures[0], &art.checkBoxPictures[2]};
    engine.shared<engine::ListPopupStyle>() = {{&art.comboTopbar[0], &art.comboTopbar[1], &art.comboTopbar[2]},
                                               statePictures(art.comboButtons)};

    const FrameArt& frame = art.popupBorders;
    // The entries go by position: four corners, four edges, then the top edge and its two corners
    // a second time.
    engine.desktop().setDefaultWidgetStyle({&frame.topLeft, &frame.topRight, &frame.bottomLeft, &frame.bottomRight,
                                            &frame.top, &frame.left, &frame.right, &frame.bottom, &frame.top,
                                            &frame.topLeft, &frame.topRight});
    engine.desktop().defaults().captionPainter = drawWidgetCaption;
}

void styleWidgets(engine::WidgetDefaults& widgets)
{
    widgets.look.frameColour = Colour::raw(0x6F7B);
    widgets.look.bevelLight = kBlack;
    widgets.look.bevelDark = kBlack;
    widgets.look.bevelLines = 0;
    widgets.look.captionColours = {kBlack, Colour::none(), {2, 1}};
    widgets.frameMetrics = {.captionHeight = 35, .thickness = 3, .bottomThickness = 3};
}

void stylePopups(engine::PopupStyle& popups, const Fonts& fonts)
{
    engine::PopupLook& look = popups.look;
    look.bodyText.setFonts(fonts.main(), &fonts.main(FontStyle::Bold), &fonts.main(FontStyle::Italic),
                           &fonts.main(FontStyle::Underline));
    look.buttonText.setFonts(fonts.list(), &fonts.list(FontStyle::Bold), &fonts.list(FontStyle::Italic));
    // Both texts get the same styles, but the body takes the fixed black and the buttons take
    // entry 0 of the palette.
    for (const TextStyle style : kUnlinkedStyles) {
        look.bodyText.setStyleColours(style, {kBlack, Colour::none(), {0, 1}});
        look.buttonText.setStyleColours(style, {kPaletteBlack, Colour::none(), {1, 1}});
    }
    look.bodyText.setLinkTextColours(kLinkText, Colour::none(), {1, 1});

    look.buttonAppearance.face = Colour::raw(0x3924);
    // The light and the dark side share one colour, which gives a flat line instead of a raised
    // edge. The other bevels and frames set here do the same.
    look.buttonAppearance.bevelLight = kListEdge;
    look.buttonAppearance.bevelDark = kListEdge;
    look.buttonAppearance.outline = kBlack;
    look.backgroundColour = Colour::index(214);
    popups.sideMargin = 15;
    popups.buttonGap = 4;
    popups.insets = {3, 3, 3, 3};
}

void styleLists(engine::Engine& engine, const Fonts& fonts)
{
    // Text lists, list widgets and picture lists each read a record of their own, so a change to
    // one family does not reach the others.
    engine::TextListStyle& lists = engine.shared<engine::TextListStyle>();
    lists.text.setFonts(fonts.main(), &fonts.main(FontStyle::Bold), &fonts.main(FontStyle::Italic));
    lists.text.setTextColours(kBlack, Colour::none(), {0, 1});
    lists.backgroundColour = kFieldPaper;
    lists.frameLight = kListEdge;
    lists.frameDark = kListEdge;
    lists.frameCount = 0;

    engine::ListWidgetStyle& rows = engine.shared<engine::ListWidgetStyle>();
    // A chosen row is ringed in gilt and written in the blue that marks a choice on every screen.
    rows.selectionLight = kChosenRowGilt;
    rows.selectionDark = kChosenRowGilt;
    rows.selectedText = kSelectedText;

    engine.shared<engine::PictureListStyle>().frameColour = Colour::rgb(128, 128, 0);
}

void styleButtons(engine::ButtonStyle& buttons)
{
    buttons.text.setTextColours(kPaletteBlack, Colour::none(), {1, 1});
    // Replaces the whole appearance; a field that is not named here falls back to its default. The
    // button fonts are not touched, as installWidgetDefaults() sets them.
    buttons.appearance = {.face = Colour::rgb(180, 180, 180),
                          .bevelLight = kRose,
                          .bevelDark = kRose,
                          .bevelLines = 2,
                          .outline = kBlack};
}

/// The gilt edge of every menu: a dark line with a gold one inside, the two lines of the menu's frame.
namespace menu_frame {
constexpr auto kOuter = Colour::rgb(0x5a, 0x3f, 0x17);
constexpr auto kGold = Colour::rgb(0xb8, 0x8f, 0x45);
/// Lines of the band that the highlighted row sits on.
constexpr auto kHighlightEdge = Colour::rgb(0xc8, 0x8a, 0x3c);
constexpr auto kHighlightShine = Colour::rgb(0xff, 0xd8, 0xa0);
} // namespace menu_frame

// The background goes down first, as it would otherwise cover the frame. The first drawBevelRect()
// returns the area within the dark line, and the gold line is drawn along the edge of that.
void drawMenuBackground(engine::Menu& menu)
{
    using namespace menu_frame;
    engine::Canvas& canvas = menu.canvas();
    menu.copyParentBackground(menu.engine().shared<engine::MenuStyle>().background);
    const engine::Rect inside = canvas.drawBevelRect(canvas.bounds(), kOuter, kOuter);
    canvas.drawBevelRect(inside, kGold, kGold);
}

// Repaints the whole row in either state, so a row that loses the highlight also loses the lines
// of its band. The colours are read from the shared style at each call, and a change to them shows
// at the next drawing.
void drawMenuRow(engine::Menu& menu, bool highlighted, const engine::Rect& row)
{
    using namespace menu_frame;
    const engine::MenuStyle& look = menu.engine().shared<engine::MenuStyle>();
    engine::Canvas& canvas = menu.canvas();
    menu.copyParentBackgroundRect(row, highlighted ? look.highlight : look.background);
    if (highlighted) {
        // `right` and `bottom` lie just outside the row, hence the -1. A row from top 40 to bottom
        // 60 gets its lines at 40, 41 and 59, all inside the area that the next repaint covers.
        canvas.drawHorizontalLine(row.left, row.right - 1, row.top, kHighlightEdge);
        canvas.drawHorizontalLine(row.left, row.right - 1, row.top + 1, kHighlightShine);
        canvas.drawHorizontalLine(row.left, row.right - 1, row.bottom - 1, kHighlightEdge);
    }
}

void styleMenus(engine::MenuStyle& menus, const Fonts& fonts)
{
    menus.onDrawBackground = drawMenuBackground;
    menus.onDrawItemBackground = drawMenuRow;
    menus.background = kPaper;
    menus.highlight = Colour::rgb(255, 190, 111);
    menus.plainText = {kBlack};
    menus.highlightedText = {kBlack};
    menus.disabledText = {Colour::rgb(132, 132, 132), Colour::rgb(252, 252, 252)};
    menus.frameLight = kPaperEdge;
    menus.frameDark = kPaperEdge;
    menus.font = &fonts.menu();
}

void styleEditBoxes(engine::EditBoxStyle& boxes)
{
    boxes.background = kPaper;
    boxes.selection = Colour::rgb(181, 207, 181);
    boxes.selectionText = kBlack;
    boxes.bevelLight = kPaperEdge;
    boxes.bevelDark = kPaperEdge;
    boxes.bevelLines = 1;
}

void styleScrollBars(engine::ScrollBarStyle& bars)
{
    // Face and bevel share one palette entry, so the buttons show no relief of their own.
    constexpr auto kGround = Colour::index(55);
    bars.border = Colour::none();
    bars.buttonFace = kGround;
    bars.bevelLight = kGround;
    bars.bevelDark = kGround;
    bars.bevelLines = 0;
}

// There is one shared record for all scroll bars, so the last call decides which art is in force.
void useScrollBarArt(engine::Engine& engine, const ScrollBarArt& art)
{
    // The thumb stands for the whole set: without it the earlier pictures and width are kept, and
    // a partly filled record is avoided.
    if (!art.thumb)
        return;
    engine::ScrollBarStyle& bars = engine.shared<engine::ScrollBarStyle>();
    bars.leftArrow = statePictures(art.left);
    bars.rightArrow = statePictures(art.right);
    bars.upArrow = statePictures(art.up);
    bars.downArrow = statePictures(art.down);
    bars.thumbPicture = &art.thumb;
    bars.trackPicture = &art.track;
    // The bar is made as wide as its thumb: a thumb 16 pixels wide gives bars of 16.
    engine.desktop().defaults().scrollBarWidth = art.thumb.width();
}

} // namespace

// Needs the art and the fonts in the context to be loaded already, since it stores their addresses
// and tests which pictures are there.
void installWidgetDefaults(Context& context)
{
    engine::Engine& engine = context.engine();
    const Fonts& fonts = context.fonts();
    installPictures(engine, context.art());

    engine.shared<engine::PopupDefaults>().setPopupScriptFile(kPopupScriptFile);
    // The same face serves for all three styles, so bold or italic text on a push button looks
    // like plain text.
    engine.shared<engine::ButtonStyle>().text.setFonts(fonts.main(), &fonts.main(), &fonts.main());
    engine.desktop().hintLook() = {.font = &fonts.small(), .fill = kWhite, .frame = kBlack, .text = kBlack};
    engine.desktop().defaults().look.captionFont = &fonts.heading();
    applyInterfaceStyle(context);
}

// Can be called again, as it only assigns. Each call also brings back the large scroll bar art, so
// useSmallScrollBarArt() has to come after it.
void applyInterfaceStyle(Context& context)
{
    engine::Engine& engine = context.engine();
    styleWidgets(engine.desktop().defaults());
    stylePopups(engine.shared<engine::PopupDefaults>().style, context.fonts());
    styleLists(engine, context.fonts());
    styleButtons(engine.shared<engine::ButtonStyle>());
    styleMenus(engine.shared<engine::MenuStyle>(), context.fonts());
    styleEditBoxes(engine.shared<engine::EditBoxStyle>());
    styleScrollBars(engine.shared<engine::ScrollBarStyle>());
    useLargeScrollBarArt(context);
}

void useLargeScrollBarArt(Context& context)
{
    useScrollBarArt(context.engine(), context.art().largeScrollBar);
}

// Stays in force until useLargeScrollBarArt() or applyInterfaceStyle() is called.
void useSmallScrollBarArt(Context& context)
{
    useScrollBarArt(context.engine(), context.art().smallScrollBar);
}

} // namespace interface
