#pragma once

#include <QString>

class QDateTime;

// A time as digits that compare as text like the times compare: the year
// without padding, then month, day, hour and minute with two digits each, then
// the second with two digits when `sekunden` is above 0 and "00" otherwise
// (5 March 2014, 09:07:03 gives "20140305090703", or "20140305090700").
// The time is taken as it is given, without any time-zone conversion. An
// invalid time gives the empty string. The year is never shifted, also not
// for a time just over a year old: a stamp that ran ahead of its time would
// make a page a year old compare newer than the server's copy of last month.
QString Zeitstempel(const QDateTime& zeit, int sekunden);
