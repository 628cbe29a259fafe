#pragma once

#include "services/notice_document.h"

#include <QObject>

/// The shop's special days and notices as the app shows them: the last good document, from the shop's website,
/// its kept copy or a file given for a preview; empty while there is none (and always where the feature is off).
class ShopNotices : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const NoticeDocument &document() const { return m_document; }
    /// Shows `document` from now on; says so with `changed` when it differs from the one shown.
    void setDocument(NoticeDocument document);

signals:
    void changed();

private:
    NoticeDocument m_document;
};
