#pragma once

#include <QDialog>

class QLineEdit;

namespace editor {

/// Asks for the name of a record that is added or renamed, no longer than its field holds.
class CNameDlg : public QDialog {
    Q_OBJECT

public:
    CNameDlg(const QString& caption, const QString& prompt, const QString& name, int maximumLength, QWidget* parent);

    QString GetName() const;

private:
    QLineEdit* m_name;
};

} // namespace editor
