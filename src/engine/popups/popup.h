#pragma once

#include "engine/graphics/sprite.h"
#include "engine/popups/popup_defaults.h"
#include "engine/widgets/list_control.h"

namespace engine {

enum class PopupFlag : std::uint32_t {
    /// The kind of list; with none of these three it is an option list.
    CheckBoxes = 0x1,
    ListBox = 0x2,
    EditFields = 0x4,
    ChildWindow = 0x20,
    /// A Cancel button; it and Escape answer -1.
    Cancel = 0x40,
    /// `load` adds to what the popup holds.
    Append = 0x80,
    /// No buttons and no modal loop: `run` shows the popup, and choices do not close it.
    Passive = 0x100,
    /// Still shown when `run` returns.
    StaysShown = 0x200,
    /// Sizes do not grow by half on a wide screen.
    NoEnlargement = 0x400,
    ListSizeIsClient = 0x800,
    DefaultPosition = 0x1000,
    /// `run` shows the popup and returns; keys pass through it and a button hides it.
    Modeless = 0x4000,
    /// `run` only lays it out.
    LayoutOnly = 0x8000,
    NoOkButton = 0x10000,
    Transparent = 0x20000,
    /// Room is left for the buttons, but none are made.
    NoButtons = 0x80000,
    /// Fills the default owner's frame in place of being a window of its own.
    KeepOwner = 0x100000,
    Silent = 0x400000,
    MaskedFields = 0x800000,
    NoButtonCaptions = 0x1000000,
    /// The frame cannot be dragged.
    NoHitTest = 0x2000000,
};
using PopupFlags = base::Flags<PopupFlag>;

struct PopupOptions {
    /// Empty for the default script.
    std::string_view file{};
    /// The value of the choice to start on; for edit fields their maximum length. -1 for none.
    int initialItem = -1;
    /// The first edit field's text; without it field i starts with text slot i.
    std::optional<std::string_view> editText{};
    PopupFlags flags{};
    /// Text and list go onto this widget's canvas; there is then no window, no button and no modal loop.
    ImageWidget* host = nullptr;
};

/// What a popup's layout has worked out.
struct PopupGeometry {
    /// The client area's.
    Size size;
    int margin = 0;
    int gap = 0;
    /// The room that the picture takes, with the space at its right.
    Size picture;
    int textHeight = 0;
    int buttonCount = 0;
    Size button;
};

/// A dialog of text, a picture, a list of choices and buttons, described by a section of a script (see
/// data/text/README.md) or put together by hand.
///
///     engine.substitutions().setSubstitutionText(0, city.name());
///     popup.load("RAZE", {.flags = PopupFlag::Cancel});
///     popup.list().addItem("Leave it be", 2);
///     const int answer = popup.run();
class Popup : public ImageWidget {
public:
    static constexpr int kNoChoice = -1;
    static constexpr int kMostExtraButtons = 8;
    /// For `setPosition`: centred across, or 100 pixels from the top.
    static constexpr int kDefaultPosition = 4096;
    /// For `setPosition`: that coordinate stays.
    static constexpr int kKeepPosition = 8192;

    explicit Popup(Engine& engine);

    // Filling it.

    /// Reads a section, filling in the substitution slots, and names the widget by its key. `Failed` when the section
    /// is missing, and also when it is the file's last; the popup can be run either way.
    Status load(std::string_view key, const PopupOptions& options = {});
    /// Starts an empty popup.
    void begin(PopupFlags flags = {});
    /// Takes it off the screen and restores every default.
    void reset();

    /// "^" starts a paragraph, "^^" a centred one, and alone makes an empty line.
    void addTextLine(std::string_view text, bool atTop = false);
    /// `Failed` for a ninth.
    Status addButton(std::string_view label);
    /// The choices. Their kind follows the popup's flags.
    ListControl& list() { return m_list; }
    /// A press on one of these whose value is 0 acts as a button with the spot's id.
    SpotTable& buttonSpots() { return m_buttonSpots; }
    std::span<const TextItem> bodyText() const { return m_content.lines; }

    PopupFlags popupFlags() const { return m_content.flags; }
    bool has(PopupFlag flag) const { return m_content.flags.has(flag); }
    using Widget::has;
    void addFlags(PopupFlags flags) { m_content.flags.set(flags); }

    void setCheckedMask(CheckListView::Mask mask) { m_list.checkList().setCheckedMask(mask); }
    CheckListView::Mask checkedMask() { return m_list.checkList().checkedMask(); }

    // Its look. Sprites belong to the caller.

    PopupStyle& style() { return m_style; }
    /// Shown left of the text.
    void setPicture(const Sprite* picture) { m_picture = picture; }
    const Sprite* picture() const { return m_picture; }
    /// Shown on the caption bar.
    void setFramePicture(const Sprite* picture) { m_framePicture = picture; }
    /// Has both pictures and `style().look` survive resets.
    void setKeepsPicture(bool keeps) { m_keepsPicture = keeps; }

    /// These three are for the option list: its pictures, and the text colours of the hovered and the current item.
    void setListPictures(const OptionPictures& pictures) { m_list.optionList().setPictures(pictures); }
    void setListColour(Colour colour) { m_list.optionList().hoverTextColour = colour; }
    void setListSecondColour(Colour colour) { m_list.optionList().currentTextColour = colour; }

    /// The least width of the contents, and the height of the list. They grow by half on a wide screen.
    void setListWidth(int width);
    void setListHeight(int height);
    /// Where the list starts, in place of the margin.
    void setListX(int x) { m_content.listX = x; }
    /// Where `run` will put it. A negative coordinate counts from the far edge.
    void setPosition(Point position);

    // Running it.

    virtual void layout();
    const PopupGeometry& geometry() const { return m_geometry; }

    /// Shows the popup and waits. The answer is the chosen item's value, the mask of a check list, or 0 without a list;
    /// `kNoChoice` when it was cancelled or could not run. Edit fields are left in text slots 0 to 7.
    int run(IdleCallback idle = {});
    /// The answer as it stands, for a popup that `run` does not wait for.
    int result() const { return m_content.result; }
    /// Counted from 1, or a spot's id; 0 after OK, Cancel and a choice in the list.
    int pressedButton() const { return m_content.pressedButton; }

    /// `kCommandOk`, `kCommandCancel`, an extra button's number or a spot's id.
    virtual void onButton(int value);

    void draw() override;
    HitCode hitTest(Point at) override;
    void onCommand(int id) final { onButton(id); }
    void onLeftButtonDown(Point at) override;
    bool onCommandKey(char character, KeyCode key) override;
    bool onKeyDown(KeyCode key) override;
    bool onKeyUp(KeyCode key) override;

protected:
    // For subclasses, in the order in which they are called.

    /// Begins every reset.
    virtual void onReset() {}
    /// Ends `begin`, and so precedes the reading of a section.
    virtual void onBegin() {}
    /// Gets what follows the "#" of a line that the popup does not know. False ends the section there.
    virtual bool handleDirective(std::string_view /*text*/) { return false; }
    virtual bool mayRun() { return true; }
    /// In the layout, once the buttons have their size.
    virtual void beforeSizing() {}
    virtual void afterLayout() {}
    /// Around the creation of the window, which resets all that it has as a widget but its caption and companion.
    virtual void beforeCreate() {}
    virtual void afterCreate() {}
    /// True when it has drawn one.
    virtual bool drawCustomBackground() { return false; }
    /// May move the place where the button row starts.
    virtual void placeButtonRow(Point& /*at*/) {}
    /// After the modal run. A choice in the list calls it once more.
    virtual void onClosed() {}

    void onFramePartDrawn(Canvas& piece, FramePiece which) override;

private:
    class ScriptReader;

    /// What a reset forgets.
    struct Content {
        PopupFlags flags;
        std::vector<TextItem> lines;
        std::vector<std::string> buttonLabels;
        Point position{kDefaultPosition, kDefaultPosition};
        std::optional<int> listX;
        int activeItem = -1;
        int result = 0;
        int pressedButton = 0;
        PopupOwner owner;
        WidgetRef<ImageWidget> host;
    };

    /// Outlives the popup's contents, which a handler may replace during the run.
    struct Run {
        std::optional<int> answer;
    };

    void takeDefaults();
    void setListKindFromFlags();
    void takeOwnerFrame();
    void forgetOwner();
    Widget* owner() const { return m_content.owner.widget.get(); }
    bool isHosted() const { return static_cast<bool>(m_content.host); }
    ImageWidget& host() { return isHosted() ? *m_content.host.get() : *this; }
    bool hasList() { return m_list.itemCount() > 0; }
    int enlarged(int size) const;

    int textWidth(int width) const;
    void measurePicture();
    Size measureList();
    int contentWidth(int listWidth);
    void prepareList();
    void measureButtons();
    void fitIntoOwner();
    void drawPicture(Point corner);

    WidgetFlags windowFlags() const;
    Status createWindow();
    Point placedPosition();
    void createList();
    void createButtons();
    void createButton(PushButton& button, int id, std::string_view label, Point at, const StatePictures& pictures);
    void createStandardButton(int id, Point at);
    bool build();
    ModalResult runLoop(const IdleCallback& idle);
    void close();
    void playPopupSound(bool opening) const;
    void storeEditFields();

    int listValue();
    void finish(int result, int pressedButton);
    void onListChoice();

    PopupStyle m_style;
    Content m_content;
    PopupGeometry m_geometry;
    /// Of the contents on the host's canvas, and of the list as drawing has left it.
    Point m_origin;
    Point m_listOrigin;
    std::shared_ptr<Run> m_run;

    const Sprite* m_picture = nullptr;
    const Sprite* m_framePicture = nullptr;
    bool m_keepsPicture = false;
    Sprite m_scriptPicture;

    ListControl m_list;
    SpotTable m_buttonSpots;
    PushButton m_okButton;
    PushButton m_cancelButton;
    std::vector<std::unique_ptr<PushButton>> m_extraButtons;
};

} // namespace engine
