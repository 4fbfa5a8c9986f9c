/*
 * Fills the Rank column one table row at a time. Each step is queued with a zero timer, so the
 * window keeps drawing and an abort can land between steps. startRow marks the row, lookUpRow
 * starts the fetch, and rowLookedUp writes the rank and queues the next row. close ends the run
 * and is guarded to act once.
 */
#include "harvest/RankRun.h"

#include "common/RunState.h"
#include "harvest/FetchReply.h"
#include "harvest/ProductRank.h"
#include "harvest/RankLookup.h"
#include "table/ResultsTable.h"

#include <QTimer>

RankRun::RankRun(ResultsTable &table, PageFetcher &contents, QObject *parent)
    : QObject(parent), m_table(table), m_contents(contents)
{
}

void RankRun::ExractProductRankBtnClick2(const QString &siteDomain)
{
    if (m_running)
        return;
    m_rankCol = m_table.GetColIndex(QStringLiteral("Rank"));
    m_idCol = m_table.GetColIndex(QStringLiteral("Product ID"));
    if (m_table.isEmptyForExport() || m_rankCol < 0 || m_idCol < 0) {
        Q_EMIT warning(EmptyTableText);
        return;
    }
    m_site = siteDomain;
    m_running = true;
    runState().abort = 0;
    Q_EMIT busyChanged(true);
    // Rows run from 1, so with 5 table rows, rows 1 to 4 are looked up and the total shown is 4.
    m_rowCount = m_table.rowCount() - 1;
    Q_EMIT statusText(StatusPanel, QStringLiteral("Total: ") + QString::number(m_rowCount));
    Q_EMIT progressVisible(true);
    Q_EMIT progressChanged(1, m_table.rowCount());
    m_row = 0;
    // Let the window draw the new state before the first row.
    QTimer::singleShot(0, this, [this] {
        m_row = 1;
        startRow();
    });
}

void RankRun::AbortBtnClick()
{
    runState().abort = 1;
    if (!m_running)
        return;
    if (m_reply) {
        m_reply->abandon();
        m_reply = nullptr;
        putBackRank();
    }
    close();
}

void RankRun::startRow()
{
    if (!m_running)
        return;
    // The run stops after the last counted row, on abort, or when the row no longer exists in the
    // table.
    if (m_row > m_rowCount || runState().abort == 1 || m_row >= m_table.rowCount()) {
        close();
        return;
    }
    Q_EMIT statusText(StatusPanel, QStringLiteral("Processing: %1 of %2").arg(m_row).arg(m_rowCount));
    if (!m_running) // stopped from a slot of that signal
        return;
    // The old rank is kept so that an abort during the lookup can put it back.
    m_previousRank = m_table.cell(m_rankCol, m_row);
    m_table.setCell(m_rankCol, m_row, ExtractingText);
    m_address = ProductPageAddress(m_site, ProductIdOfCell(m_table.cell(m_idCol, m_row)));
    QTimer::singleShot(0, this, &RankRun::lookUpRow);
}

void RankRun::lookUpRow()
{
    if (!m_running)
        return;
    m_reply = RankLookup(m_contents).lookUp(m_address);
    if (!m_reply) {
        // Stopped just before the lookup: the row keeps what it had.
        putBackRank();
        close();
        return;
    }
    connect(m_reply, &FetchReply::finished, this, &RankRun::rowLookedUp);
}

void RankRun::rowLookedUp()
{
    const QString rank = m_reply->result().text;
    m_reply = nullptr;
    m_table.setCell(m_rankCol, m_row, rank);
    Q_EMIT progressChanged(m_row, m_table.rowCount());
    ++m_row;
    QTimer::singleShot(0, this, &RankRun::startRow);
}

void RankRun::putBackRank()
{
    // Only a cell still showing the pending text is restored, so a value written there meanwhile
    // stays.
    if (m_row >= 1 && m_row < m_table.rowCount() && m_table.cell(m_rankCol, m_row) == ExtractingText)
        m_table.setCell(m_rankCol, m_row, m_previousRank);
}

void RankRun::close()
{
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT busyChanged(false);
    Q_EMIT progressVisible(false);
    Q_EMIT statusText(StatusPanel, QStringLiteral("Done"));
    Q_EMIT finished();
}
