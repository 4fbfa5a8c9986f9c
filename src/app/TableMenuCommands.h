#pragma once

class TMainForm;

// The table's copy commands and web look-ups (pop-up menu and copy key): read
// the selection, build the text or address in the core, put it on the
// clipboard or open it.
class TableMenuCommands final
{
public:
    explicit TableMenuCommands(TMainForm &form) : m_form(form) {}

    void CopySelectedData();
    void Copyselectedproductlinks1Click();
    void Copyselectedreviewlinks1Click();
    void CopyselectedASINs1Click();
    void SearchGoogleforselectedproduct1Click();
    void Googlekeywordtool1Click();

private:
    TMainForm &m_form;
};
