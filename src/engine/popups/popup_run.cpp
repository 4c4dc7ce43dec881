// How a popup builds its window and waits for the player.
#include "engine/engine.h"
#include "engine/popups/popup.h"

namespace engine {
namespace {

constexpr int kDefaultTop = 100;
constexpr int kStoredEditFields = 8;

/// The row of buttons with pictures ends this many OK or Cancel widths from the right edge.
constexpr int kOkPicturesFromEdge = 3;
constexpr int kCancelPicturesFromEdge = 2;

// Pictures are used only as a full set of three; with one lacking, the button falls back to its
// text.
bool isComplete(const StatePictures& pictures)
{
    return pictures.normal && pictures.hovered && pictures.pressed;
}

TextLook asPaletteIndices(TextLook look)
{
    for (const TextStyle style : {TextStyle::Plain, TextStyle::Brace, TextStyle::Bracket}) {
        TextColours colours = look.styleColours(style);
        colours.colour = Colour::index(colours.colour.lowByte());
        look.setStyleColours(style, colours);
    }
    return look;
}

} // namespace

// Returns the player's answer, or kNoChoice when the popup may not run, gets no window or its loop
// ends in another way. LayoutOnly stops with 0 once the sizes are known, and passive, modeless and
// hosted popups return the stored result at once, without a loop.
int Popup::run(IdleCallback idle)
{
    if (!mayRun())
        return kNoChoice;
    // Settled before layout(), which measures by the owner's frame if there still is an owner.
    if (owner() && owner()->isVisible())
        takeOwnerFrame();
    else if (owner())
        forgetOwner();
    layout();
    if (has(PopupFlag::LayoutOnly))
        return 0;
    if (!build())
        return kNoChoice;
    if (has(PopupFlag::Passive) || has(PopupFlag::Modeless) || isHosted()) {
        storeEditFields();
        return m_content.result;
    }

    const WidgetRef<> self = this;
    // The loop may destroy the popup or load it anew. The local pointer keeps this run's answer
    // readable in both cases, and self has to be tested before any member is touched.
    const std::shared_ptr<Run> run = m_run = std::make_shared<Run>();
    const ModalResult ending = runLoop(idle);
    // Loaded anew meanwhile, the popup belongs to somebody else now.
    if (!self || m_run != run)
        return run->answer.value_or(kNoChoice);
    m_run = nullptr;

    // Ended without an answer, the loop yields the stored result; ended in any other way, it
    // yields kNoChoice even if an answer was set.
    const int answer = ending == ModalResult::Ended ? run->answer.value_or(m_content.result) : kNoChoice;
    storeEditFields();
    if (!has(PopupFlag::StaysShown))
        close();
    return answer;
}

ModalResult Popup::runLoop(const IdleCallback& idle)
{
    Desktop& desk = desktop();
    const WidgetRef<> keysBefore = desk.popupKeyTarget();
    desk.setPopupKeyTarget(owner() ? this : nullptr);
    const ModalResult ending = (owner() ? *owner() : *this).runModal(ModalMode::Loop, idle);
    // Only locals are used after the loop, because the popup itself may be gone by now.
    desk.setPopupKeyTarget(keysBefore.get());
    return ending;
}

void Popup::close()
{
    onClosed();
    hide();
    playPopupSound(false);
}

void Popup::playPopupSound(bool opening) const
{
    if (m_style.soundPlayer && !has(PopupFlag::Silent))
        m_style.soundPlayer(opening ? m_style.openingSound : m_style.closingSound, opening);
}

void Popup::storeEditFields()
{
    if (m_list.kind() != ListKind::Edit)
        return;
    // Field n goes to slot n of the substitutions, the numbering by which ScriptReader::addField()
    // fills the fields. An index without a field leaves its slot as it was.
    for (int index = 0; index < kStoredEditFields; ++index)
        if (const std::optional<std::string_view> text = m_list.editList().text(index))
            engine().substitutions().setSubstitutionText(index, *text);
}

/// Puts everything on the screen; false when there can be no window.
bool Popup::build()
{
    if (!isHosted() && createWindow() != Status::Ok)
        return false;
    // A hosted popup is offset within its host's canvas; one with a window of its own draws from
    // zero and has the window moved instead.
    m_origin = isHosted() ? placedPosition() : Point{};
    if (!isHosted())
        moveTo(placedPosition());
    // Comes before createList(), which needs the list origin that draw() leaves behind.
    draw();

    if (hasList())
        createList();
    // NoButtons only suppresses the widgets: measureButtons() does not look at it, so their room
    // remains.
    if (!isHosted() && !has(PopupFlag::Passive) && !has(PopupFlag::NoButtons))
        createButtons();
    playPopupSound(true);
    // Everything has been laid out and drawn by now, so showing need not repeat it.
    show({ShowFlag::NoDraw, ShowFlag::NoLayout});
    host().invalidate();
    return true;
}

WidgetFlags Popup::windowFlags() const
{
    const WidgetDefaults& defaults = desktop().defaults();
    WidgetFlags flags = m_style.windowFlags | WidgetFlag::SizeIsClient;
    flags.set(owner() ? WidgetFlag::ThinTop : WidgetFlag::Bordered);
    if (has(PopupFlag::ChildWindow))
        flags.set(WidgetFlag::Child);
    if (defaults.framePictures.topLeft)
        flags.set(WidgetFlag::PictureFrame);
    if (m_framePicture)
        flags.set(WidgetFlag::CaptionLeft);
    if (has(PopupFlag::Passive) || has(PopupFlag::Modeless))
        flags.set(WidgetFlag::AlwaysFocused);
    if (has(PopupFlag::Transparent) || owner())
        flags.set(WidgetFlag::Transparent);
    // Comes last so that it also overrides a border asked for by the style's own flags.
    if (defaults.frameMetrics.thickness == 0)
        flags.clear(WidgetFlag::Bordered);
    return flags;
}

Status Popup::createWindow()
{
    beforeCreate();
    FrameMetrics metrics = desktop().defaults().frameMetrics;
    // A caption picture 20 high with 2 bevel lines needs 20 + 2 * 2 = 24. The metrics are a copy,
    // so the desktop's defaults stay as they are.
    if (m_framePicture)
        metrics.captionHeight = std::max(metrics.captionHeight, m_framePicture->height() + 2 * look().bevelLines);

    // Read before setup() and put back once that has succeeded.
    const WidgetRef<> keptCompanion = companion();
    const Status status = setup({.rect = Rect::at({}, m_geometry.size),
                                 .caption = caption(),
                                 .flags = windowFlags(),
                                 .parent = owner() ? owner() : engine().shared<PopupDefaults>().parent.get(),
                                 .frameMetrics = metrics});
    if (status != Status::Ok)
        return status;
    setCompanion(keptCompanion.get());

    // What a subclass writes of its own is white; the body takes its colours when it is drawn.
    canvas().setTextLook(m_style.look.bodyText);
    for (const TextStyle style : {TextStyle::Plain, TextStyle::Brace, TextStyle::Bracket, TextStyle::Link}) {
        TextColours colours = canvas().styleColours(style);
        colours.colour = Colour::rgb(255, 255, 255);
        canvas().setStyleColours(style, colours);
    }
    afterCreate();
    return Status::Ok;
}

Point Popup::placedPosition()
{
    const Size room = isHosted() ? host().canvas().size() : engine().screenSize();
    const Size size = m_geometry.size;
    const auto [x, y] = m_content.position;
    // A negative coordinate counts from the far edge to the popup's far side. For a popup of 300
    // by 200 on a screen of 800 by 600, x = -10 gives 800 - 10 - 300 = 490, y = -20 gives 380, and
    // the default x centres it at 250.
    const int left = x == kDefaultPosition ? (room.width - size.width) / 2 : x < 0 ? room.width + x - size.width : x;
    const int top = y == kDefaultPosition ? kDefaultTop : y < 0 ? room.height + y - size.height : y;
    return {left, top};
}

void Popup::createList()
{
    if (has(PopupFlag::MaskedFields))
        m_list.style().flags.set(TextListFlag::MaskedFields);
    const Point at{m_content.listX.value_or(m_listOrigin.x),
                   m_listOrigin.y + (m_content.lines.empty() ? 0 : m_geometry.gap)};
    WidgetFlags flags;
    flags.set(WidgetFlag::SizeIsClient, has(PopupFlag::ListSizeIsClient));
    if (m_list.create(m_list.kind(), host(), at, flags) == Status::Ok)
        m_list.current()->show();
}

// Extra buttons fill the row from the left, followed by OK and then Cancel. With a margin of 10,
// buttons 90 wide, gaps of 4 and one extra button, they start at 10, 104 and 198. Complete
// pictures move OK or Cancel to places counted from the right edge instead: on a canvas 300 wide,
// pictures 20 wide start at 240 and 260.
void Popup::createButtons()
{
    const PopupGeometry& sizes = m_geometry;
    const int pitch = sizes.button.width + sizes.gap;
    const int extraCount = static_cast<int>(m_content.buttonLabels.size());
    const bool hasOk = !has(PopupFlag::NoOkButton);
    const bool okHasPictures = hasOk && isComplete(m_style.okPictures);

    Point row{sizes.margin, sizes.size.height - m_style.insets.bottom - sizes.margin - sizes.button.height};
    if (okHasPictures)
        row.x = canvas().width() - kOkPicturesFromEdge * m_style.okPictures.normal->width();
    placeButtonRow(row);

    if (hasOk) {
        const int slot = okHasPictures ? 0 : row.x < 0 ? -1 : extraCount;
        createStandardButton(kCommandOk, {row.x + slot * pitch, row.y});
    }
    m_extraButtons.clear();
    for (int index = 0; index < extraCount; ++index) {
        PushButton& button = *m_extraButtons.emplace_back(std::make_unique<PushButton>(engine()));
        // The ids of extra buttons start at 1, in the order of their labels.
        createButton(button, index + 1, m_content.buttonLabels[index], {sizes.margin + index * pitch, row.y}, {});
    }
    if (has(PopupFlag::Cancel)) {
        const int x = isComplete(m_style.cancelPictures)
                          ? canvas().width() - kCancelPicturesFromEdge * m_style.cancelPictures.normal->width()
                          : row.x + (sizes.buttonCount - 1) * pitch;
        createStandardButton(kCommandCancel, {x, row.y});
    }
}

void Popup::createStandardButton(int id, Point at)
{
    const PopupDefaults& defaults = engine().shared<PopupDefaults>();
    const bool isOk = id == kCommandOk;
    PushButton& button = isOk ? m_okButton : m_cancelButton;
    const StatePictures& pictures = isOk ? m_style.okPictures : m_style.cancelPictures;
    const std::string& standard = isOk ? defaults.okLabel : defaults.cancelLabel;
    const std::string label = (isOk ? defaults.okCaptionOverride : defaults.cancelCaptionOverride)
                                  .value_or(has(PopupFlag::NoButtonCaptions) ? std::string() : standard);

    if (isComplete(pictures)) {
        // A caption would only deface so small a picture.
        createButton(button, id, {}, at, pictures);
        button.setText(label);
    } else {
        createButton(button, id, label, at, {});
    }
}

void Popup::createButton(PushButton& button, int id, std::string_view label, Point at, const StatePictures& pictures)
{
    // Picture buttons take the size of their normal picture, others the size shared out by
    // measureButtons().
    button.setup(label, id, Rect::at(at, pictures.normal ? pictures.normal->size() : m_geometry.button), *this);
    button.canvas().setTextLook(asPaletteIndices(m_style.look.buttonText));
    button.appearance() = m_style.look.buttonAppearance;
    button.setStateTextColours(m_style.buttonTextColours);
    button.setIcons(pictures);
}

} // namespace engine
