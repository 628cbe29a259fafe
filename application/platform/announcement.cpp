#include "platform/announcement.h"

Announcement::Announcement(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Nothing to say yet.
    setVisible(false);
}

void Announcement::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Hidden first, so that the screen reader hears it become showing with its new text.
    setVisible(false);
    emit textChanged();
    setVisible(!text.isEmpty());
}
