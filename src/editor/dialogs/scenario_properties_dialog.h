#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

class COrv3EditDoc;

/// The scenario's title and description, and how its map wraps. OK stores what changed and marks it.
class CScenarioPropsDlg : public QDialog {
    Q_OBJECT

public:
    CScenarioPropsDlg(COrv3EditDoc& document, QWidget* parent);

    void accept() override;

private:
    COrv3EditDoc& m_document;
    QLineEdit* m_title;
    QPlainTextEdit* m_description;
    QCheckBox* m_wrapX;
    QCheckBox* m_wrapY;
};

} // namespace editor
