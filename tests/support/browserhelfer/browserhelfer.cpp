// The HTML view in a process of its own, for the tests of the browser's
// start. It does without the test main, so the browser engine starts in the
// environment the test gives it, as the program does on a bare machine.
//
//   browserhelfer <adresse>   shows the view, goes to <adresse> with the
//                             address box, prints "geladen <title>" once the
//                             page has loaded and ends with 0; 2 when it did
//                             not load in time; without a browser it prints
//                             "ohne Browser: " and what the view says instead,
//                             and ends with 3
//
// Message boxes go to the standard error output (support/ausgabedialoge.h).
#include "htmlview/frmhttp.h"
#include "support/ausgabedialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Ausgabedialoge dialoge;
    frmHTTP w;
    w.pruefungSetzen({[] { return false; }, [](const QString&) { return false; }});
    w.show();
    QWidget* ansicht = w.HTMLView();
    if (!ansicht) {
        const auto* grund = w.findChild<QLabel*>(QStringLiteral("Browserfehler"));
        QTextStream(stdout) << "ohne Browser: " << (grund ? grund->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString())
                            << '\n';
        return 3;
    }
    QSignalSpy geladen(ansicht, SIGNAL(loadFinished(bool)));
    w.Combo1()->setEditText(app.arguments().value(1));
    w.Tools_ButtonClick(8);
    if (geladen.isEmpty() && !geladen.wait(60000))
        return 2;
    // What the view says after its work comes from the event loop.
    const QDeadlineTimer nachlauf(300);
    while (!nachlauf.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTextStream(stdout) << "geladen " << ansicht->property("title").toString() << '\n';
    return 0;
}
