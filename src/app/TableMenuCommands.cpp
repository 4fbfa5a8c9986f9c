/*
 * Implements the table's copy and web look-up commands: each reads the grid and its cell selection
 * from the main form, asks ClipboardTexts or WebLookups for the text or address, then puts that on
 * the clipboard or opens a web page.
 */
#include "app/TableMenuCommands.h"

#include "app/TMainForm.h"
#include "dialogs/DesktopServices.h"
#include "export/ClipboardTexts.h"
#include "export/WebLookups.h"
#include "table/widgets/ResultsGridView.h"

void TableMenuCommands::CopySelectedData()
{
    ClipboardTexts::putOnClipboard(
        ClipboardTexts::selectedItems(m_form.dataGrid(), m_form.DataGrid()->cellSelection()));
}

void TableMenuCommands::Copyselectedproductlinks1Click()
{
    ClipboardTexts::putOnClipboard(
        ClipboardTexts::selectedProductLinks(m_form.dataGrid(), m_form.DataGrid()->cellSelection()));
}

void TableMenuCommands::Copyselectedreviewlinks1Click()
{
    ClipboardTexts::putOnClipboard(
        ClipboardTexts::selectedReviewLinks(m_form.dataGrid(), m_form.DataGrid()->cellSelection()));
}

void TableMenuCommands::CopyselectedASINs1Click()
{
    ClipboardTexts::putOnClipboard(
        ClipboardTexts::selectedProductIds(m_form.dataGrid(), m_form.DataGrid()->cellSelection()));
}

void TableMenuCommands::SearchGoogleforselectedproduct1Click()
{
    const WebLookups::Search search =
        WebLookups::searchForSelectedProduct(m_form.dataGrid(), m_form.DataGrid()->cellSelection());
    // A warning from the look-up wins: it is shown and nothing is copied or opened.
    if (!search.warning.isEmpty()) {
        ShowWarningMessage(search.warning);
        return;
    }
    // An empty value means there is nothing to search for, so the command ends without a message.
    if (search.value.isEmpty())
        return;
    // The searched text is copied first, then the browser opens at the search address.
    ClipboardTexts::putOnClipboard(search.value);
    ShowWebpage(search.address);
}

void TableMenuCommands::Googlekeywordtool1Click()
{
    ShowWebpage(WebLookups::keywordToolAddress());
}
