// Orv3Edit: the scenario and rules editor of Orvelanda III.

#include "base/path_resolver.h"
#include "editor/main_frame.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QScreen>

// Sets up Qt, builds the frame on the resolved folders and hands control to the event loop; a
// failed start ends with exit code 1.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // These names must be set before the frame exists, since its QSettings objects are made
    // without arguments and take their location from them.
    QApplication::setOrganizationName(QStringLiteral("KORVETH"));
    QApplication::setApplicationName(QStringLiteral("Orv3Edit"));
    QApplication::setApplicationVersion(QStringLiteral("1.06"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Edits the scenario and rules files of Orvelanda III."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The scenario to open."),
                                  QStringLiteral("[file]"));
    // Help, version and unknown options end the program here, before any window is built.
    options.process(application);

    // Declared before the frame, which keeps using it, so it is destroyed after the frame.
    const base::PathResolver files(base::PathResolver::defaultUserFolder(), base::PathResolver::defaultDataFolder());
    editor::CMainFrame frame(files);
    const QStringList arguments = options.positionalArguments();
    if (!frame.Start(arguments.isEmpty() ? QString() : arguments.front())) {
        QMessageBox::critical(nullptr, QStringLiteral("Orv3Edit"),
                              QStringLiteral("The editor could not make a new scenario or open the file."));
        return 1;
    }
    // Without a window manager a maximized window would keep its first size.
    frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    frame.showMaximized();
    frame.ShowSplash();
    return QApplication::exec();
}
