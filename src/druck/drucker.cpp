// The print module: Qt's printer and printer dialog behind the interface the
// program knows (platform/druckmodul.h). Built as a plugin of its own and
// loaded at the first print, so no program links Qt's print support.
#include "platform/druckmodul.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class Drucker : public QObject, public Druckmodul
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMORA_DRUCKMODUL_IID)
    Q_INTERFACES(Druckmodul)

public:
    QPrinter* neuerDrucker() override { return new QPrinter(QPrinter::HighResolution); }

    void loeschen(QPrinter* drucker) override { delete drucker; }

    bool waehlen(QPrinter& drucker, QWidget* eltern) override
    {
        QPrintDialog dialog(&drucker, eltern);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }

    QString name(const QPrinter& drucker) override
    {
        return drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName();
    }
};

} // namespace

#include "drucker.moc"
