#pragma once

#include "editor/document/document.h"

#include <QMainWindow>

#include <map>

class QComboBox;
class QLabel;

namespace base {
class PathResolver;
}

namespace editor {

class COrv3EditView;

/// The editor's one window: menus, the toolbar with the rules-page chooser, the map view and the status bar. It is
/// also what the document asks when it has something to say.
class CMainFrame : public QMainWindow, public DocumentHost {
    Q_OBJECT

public:
    /// The pages of the rules, in the order of the chooser.
    static const QStringList& PageNames();

    explicit CMainFrame(const base::PathResolver& files);
    ~CMainFrame() override;

    /// A new scenario, or the file; false when neither can be had.
    bool Start(const QString& file);
    bool OpenFile(const QString& path);
    /// The start-up picture over the window, for a moment.
    void ShowSplash();

    COrv3EditDoc& Document() { return m_document; }
    COrv3EditView& View() { return *m_view; }

    enum class FileUse { Open, Save };
    /// Where the file dialogs start: the open scenario's folder, else the player's folder of scenarios, which the game
    /// lists and which saving creates. Opening starts among the ready-made scenarios while the player has none.
    QString ScenarioFolder(FileUse use) const;

    /// The page chooser's entry, -1 when none.
    int GetPageSel() const;
    void SetPageSel(int page);

    // What the document asks
    void showMessage(const std::string& text, Icon icon) override;
    SaveAnswer askSaveChanges(const std::string& title) override;
    std::string chooseSavePath() override;
    void titleChanged() override;
    void mapReplaced() override;
    void updateViews() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Command;

    void createActions();
    void createMenus();
    void createBars();
    QAction* action(Command command) const { return m_actions.at(command); }
    void updateCommandStates();
    void updateStatusPanes();
    void updateRecentFiles();
    void rememberFile(const QString& path);
    QString ownScenarioFolder() const;
    /// The data folder's scenarios, empty when it has none.
    QString shippedScenarioFolder() const;
    /// A scenario file from the file dialog, empty when the user cancels.
    QString chooseScenarioFile(FileUse use);

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFileRevert();
    void OnRulesEdit(int page);
    void OnRulesRestoreDefaults();
    void OnToolsUseDefaultRules();
    void OnToolsOptions();
    void OnScenarioProperties();
    void OnAppAbout();
    /// Whether the present scenario may be replaced.
    bool canReplaceDocument();

    const base::PathResolver& m_files;
    COrv3EditDoc m_document;
    COrv3EditView* m_view = nullptr;
    std::map<Command, QAction*> m_actions;
    QList<QAction*> m_recentActions;
    QComboBox* m_pageCombo = nullptr;
    QLabel* m_brushPane = nullptr;
    QLabel* m_terrainPane = nullptr;
    QLabel* m_positionPane = nullptr;
    QLabel* m_seedPane = nullptr;
};

} // namespace editor
