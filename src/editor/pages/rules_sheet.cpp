#include "editor/pages/rules_sheet.h"

#include "editor/main_frame.h"
#include "editor/pages/rules_page.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace editor {

CPropSheetRules::CPropSheetRules(COrv3EditDoc& document, QWidget* parent, const ArtSheets* art)
    : QDialog(parent), m_chooser(new QListWidget(this)), m_stack(new QStackedWidget(this))
{
    setWindowTitle(tr("Edit Orvelanda 3 Rules"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->addWidget(m_chooser);
    body->addWidget(m_stack, 1);
    layout->addLayout(body, 1);

    // The pages are made in their own order and listed in the chooser's.
    const std::vector<PageTable>& tables = pageTables();
    std::vector<CRulesPage*> made;
    for (const PageTable& table : tables)
        made.push_back(new CRulesPage(document, table, m_stack, art));
    for (int page = 0; page < CMainFrame::PageNames().size(); ++page) {
        CRulesPage* shown = made[static_cast<std::size_t>(tableOfPage(page))];
        m_pages.push_back(shown);
        m_stack->addWidget(shown);
        m_chooser->addItem(shown->Table().title);
    }
    m_chooser->setFixedWidth(m_chooser->sizeHintForColumn(0) + 24);
    connect(m_chooser, &QListWidget::currentRowChanged, this, [this](int page) {
        if (page != m_page && !showPage(page)) {
            const QSignalBlocker blocker(m_chooser);
            m_chooser->setCurrentRow(m_page);
        }
    });

    // Every change applies as it is made, so there is nothing to cancel: the sheet is closed, and Cancel stays
    // greyed to say so.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Roomy where the desktop allows, but never so large that the Close button lies off a small screen.
    QSize size(1500, 940);
    if (const QScreen* desktop = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(desktop->availableGeometry().size());
    resize(size);
    SetStartPage(0);
}

void CPropSheetRules::SetStartPage(int page)
{
    m_chooser->setCurrentRow(page);
}

CRulesPage& CPropSheetRules::Page(int page)
{
    return *m_pages[static_cast<std::size_t>(page)];
}

bool CPropSheetRules::showPage(int page)
{
    if (m_page >= 0 && !Page(m_page).OnKillActive())
        return false;
    m_page = page;
    m_stack->setCurrentWidget(&Page(page));
    Page(page).OnSetActive();
    return true;
}

void CPropSheetRules::done(int result)
{
    // The page that is shown must take its values before the sheet closes.
    if (m_page >= 0 && !Page(m_page).OnKillActive())
        return;
    QDialog::done(result);
}

} // namespace editor
