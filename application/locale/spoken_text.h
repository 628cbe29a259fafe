#pragma once

#include <QObject>
#include <QString>

// What a screen reader is given for a text the app shows: the same words, with the marks the eye reads as a pause
// between two parts written as the pause speech makes of a comma. The middle dot that separates "CLOSED · Christmas
// Day" or "Open now · until 6:00 pm" is otherwise read out as "middle dot" (speech-dispatcher's symbols speak it at
// the screen readers' usual punctuation level), where a comma is a pause at every level.
class SpokenText : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The text spoken for `shown`: each middle dot with the spaces around it becomes ", "; one at the start or the
    // end of a line goes, with its spaces.
    [[nodiscard]] Q_INVOKABLE static QString of(const QString &shown);
};
