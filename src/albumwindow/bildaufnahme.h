#pragma once

class QWidget;

// Pictures that are no file yet come in through a new image-editor window on
// a placeholder of the clipboard and scanner album; saving them from there
// makes them files.

// Where the command was given: the frame's toolbar or an album window's menu.
enum class Aufnahmeort { Rahmen, Album };

// The clipboard's picture in a new editor window marked changed; without a
// picture a beep and a message, and no window.
void Ablage_einlesen(Aufnahmeort ort);

// One picture from the chosen scanner (setting [scanner] "geraet"), acquired
// on a worker thread, then shown in a new editor window marked changed. A
// scanner that fails is reported and no window opens; a cancelled scan opens
// none either, and from an album window `album` gets the focus back.
void Scanner_einlesen(Aufnahmeort ort, QWidget* album = nullptr);

