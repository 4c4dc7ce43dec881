#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QStackedWidget;

namespace editor {

class ArtSheets;
class COrv3EditDoc;
class CRulesPage;

/// The sixteen pages of the rules in one window, chosen from a list in the order of the page chooser.
class CPropSheetRules : public QDialog {
    Q_OBJECT

public:
    /// Without `art` the pages show no pictures.
    CPropSheetRules(COrv3EditDoc& document, QWidget* parent, const ArtSheets* art = nullptr);

    /// A chooser index, 0 to 15.
    void SetStartPage(int page);
    int StartPage() const { return m_page; }
    /// The page of a chooser index.
    CRulesPage& Page(int page);

    void done(int result) override;

private:
    bool showPage(int page);

    std::vector<CRulesPage*> m_pages; ///< By chooser index.
    QListWidget* m_chooser;
    QStackedWidget* m_stack;
    int m_page = -1;
};

} // namespace editor
