/*
 * Compares before storing, so setting an equal document again stays silent.
 */
#include "services/shop_notices.h"

void ShopNotices::setDocument(NoticeDocument document)
{
    if (document == m_document)
        return;
    m_document = std::move(document);
    emit changed();
}
