#pragma once

#include <QElapsedTimer>
#include <QWidget>

namespace editor {

/// The picture shown over the main window while the editor starts. It closes by itself after a moment of
/// idleness, or at the first key or button that the user presses.
class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    explicit CSplashWnd(QWidget* parent);

    /// Shown over the middle of the parent, and closed when it is due.
    void ShowOverParent();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeSplash();
};

} // namespace editor
