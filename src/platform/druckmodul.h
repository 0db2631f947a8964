#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Printing over Qt's print support. That library is loaded only when the
// program prints: the printer, the printer dialog and the printer's name come
// from a module of their own (src/druck), which laden() loads at the first
// print. Drawing on the printer needs only what every paint device has.
class Druckmodul
{
public:
    virtual ~Druckmodul() = default;

    // A printer at high resolution; loeschen() ends it.
    virtual QPrinter* neuerDrucker() = 0;
    virtual void loeschen(QPrinter* drucker) = 0;
    // The printer dialog over `eltern`, without a page range (a picture is
    // one page); false when the user cancelled.
    virtual bool waehlen(QPrinter& drucker, QWidget* eltern) = 0;
    // The file printed into, or else the printer's name.
    virtual QString name(const QPrinter& drucker) = 0;

    // The module, loaded once; null when it cannot be loaded, and `fehler`
    // (when given) says why.
    static Druckmodul* laden(QString* fehler = nullptr);
};

// A printer of the module that ends with its owner.
using Druckerzeiger = std::unique_ptr<QPrinter, std::function<void(QPrinter*)>>;

#define LUMORA_DRUCKMODUL_IID "org.lumora.Druckmodul/1"
Q_DECLARE_INTERFACE(Druckmodul, LUMORA_DRUCKMODUL_IID)
