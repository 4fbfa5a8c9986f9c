/*
 * Owns the fetchers and both run objects for the window's whole life and wires their signals to
 * the main form. This covers status panel text, the progress bar's range and visibility, warning
 * and error boxes, and busy states. Later members are built from references to earlier ones, so
 * the declaration order must stay as it is. Start and rank extraction do nothing while either run
 * is active. Abort sets the shared abort flag before telling the active run to stop.
 */
#include "app/SearchCommands.h"

#include "app/MainStatusBar.h"
#include "app/SearchPanel.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/SearchChoices.h"
#include "dialogs/DesktopServices.h"
#include "harvest/ContentsFetcher.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/RankRun.h"
#include "harvest/SearchAddress.h"
#include "harvest/SearchRun.h"
#include "harvest/SourceDownloader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

SearchCommands::SearchCommands(TMainForm &form)
    : m_form(form)
    , m_idHttp(std::make_unique<MainHttpClient>())
    , m_source(std::make_unique<SourceDownloader>())
    , m_download(std::make_unique<PageDownloader>(*m_source))
    , m_contents(std::make_unique<ContentsFetcher>())
    , m_searchRun(std::make_unique<SearchRun>(form.dataGrid(), *m_idHttp, *m_download, *m_contents))
    , m_rankRun(std::make_unique<RankRun>(form.dataGrid(), *m_contents))
{
    // Downloader warnings are connected here on their own, apart from the runs' warnings connected
    // in connectRun.
    connect(m_download.get(), &PageDownloader::warning, this, [](const QString &text) { ShowWarningMessage(text); });
    connectRun(m_searchRun.get());
    connectRun(m_rankRun.get());

    // Start stays disabled from the count request on, so a second search can
    // never run inside the first.
    connect(m_searchRun.get(), &SearchRun::runningChanged, this, [this](bool running) {
        // The rank run is checked too, so Start stays disabled when a search ends while a rank run
        // is still going.
        m_form.action(QStringLiteral("GoBtn"))->setEnabled(!running && !m_rankRun->isRunning());
    });
    connect(m_searchRun.get(), &SearchRun::busyChanged, this, [this](bool busy) { m_form.setSearchBusy(busy); });
    connect(m_searchRun.get(), &SearchRun::error, this, [](const QString &text) { ShowErrorMessage(text); });
    connect(m_rankRun.get(), &RankRun::busyChanged, this, [this](bool busy) { m_form.setRankBusy(busy); });
}

// The destructor is defined here, where the owned types are complete, because the header only
// forward-declares them.
SearchCommands::~SearchCommands() = default;

// A template lets one body serve both run types, whose signals share names and argument lists.
template <typename Run> void SearchCommands::connectRun(Run *run)
{
    // Both runs report through signals of the same names.
    MainStatusBar *status = m_form.mainStatusBar();
    connect(run, &Run::statusText, this, [status](int panel, const QString &text) { status->setPanelText(panel, text); });
    connect(run, &Run::progressChanged, this, [status](int position, int maximum) {
        // The maximum is floored at 1, because a 0-to-0 range makes QProgressBar show a busy
        // indicator. The value is clamped to it: (5, 0) shows 1 of 1, and (12, 10) shows 10 of 10.
        status->progressBar()->setMaximum(std::max(maximum, 1));
        status->progressBar()->setValue(std::min(position, std::max(maximum, 1)));
    });
    connect(run, &Run::progressVisible, this, [status](bool visible) { status->progressBar()->setVisible(visible); });
    connect(run, &Run::warning, this, [](const QString &text) { ShowWarningMessage(text); });
}

void SearchCommands::GoBtnClick()
{
    // Either active run makes Start do nothing, so the two runs never overlap.
    if (m_searchRun->isRunning() || m_rankRun->isRunning())
        return;
    SearchPanel *panel = m_form.searchPanel();
    SearchForm choices;
    choices.siteDomain = panel->AmazonSiteCB->currentText();
    choices.phrase = panel->KeywordEdit->text();
    // Department and sort use the raw items stored as item data in the panel, turned into codes,
    // rather than the shown labels.
    choices.departmentCode = SearchChoices::itemCode(panel->selectedDepartmentItem());
    choices.sortCode = SearchChoices::itemCode(panel->selectedSortItem());
    choices.priceLow = panel->PriceLowEdit->text();
    choices.priceHigh = panel->PriceHighEdit->text();
    choices.ratingItem = panel->RatingCB->currentText();
    choices.discountItem = panel->DiscountCB->currentText();

    const SearchAddress address = SearchAddress::build(choices);
    // A one-sided range gets its other bound written in, for the next Start.
    panel->PriceLowEdit->setText(address.priceLow);
    panel->PriceHighEdit->setText(address.priceHigh);
    // The prices are written back before this check, so the completed range stays in the edits
    // even when the warning stops the search.
    if (!address.warning.isEmpty()) {
        ShowWarningMessage(address.warning);
        return;
    }

    SearchRequest request;
    request.address = address.address;
    request.maxPagesItem = panel->NumPagesCB->currentText();
    request.context.siteDomain = choices.siteDomain;
    request.context.category = SearchChoices::itemLabel(panel->selectedDepartmentItem());
    request.context.useAffiliateId = panel->useID->isChecked();
    // The affiliate text goes in untrimmed, with the checkbox state as a separate flag. The save
    // commands instead trim it and drop it when unticked.
    request.context.affiliateIdText = panel->AmazonIDEdit->text();
    request.context.extractRank = panel->RankCB->isChecked();
    m_searchRun->start(request);
}

void SearchCommands::ExractProductRankBtnClick2()
{
    if (m_searchRun->isRunning() || m_rankRun->isRunning())
        return;
    m_rankRun->ExractProductRankBtnClick2(m_form.searchPanel()->AmazonSiteCB->currentText());
}

void SearchCommands::AbortBtnClick()
{
    // The flag is set even when no run is active, and nothing here resets it.
    runState().abort = 1;
    if (m_searchRun->isRunning())
        m_searchRun->AbortBtnClick();
    if (m_rankRun->isRunning())
        m_rankRun->AbortBtnClick();
}
