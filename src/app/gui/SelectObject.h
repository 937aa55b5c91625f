#pragma once

#include <QDialog>
#include <array>

#include "sections.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace fendrake {

// The selection dialog: one check box per section of the script, the sixteen in two
// columns, the extra sections in rows below them. When the dialog is made the sixteen are
// ticked and the extra ones are not. OK closes it with mrOk, Cancel and the close box
// with mrCancel.
class TfrmSelect : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmSelect(QWidget* owner);

    QGroupBox* GroupBox1;
    QCheckBox* ckbTable;
    QCheckBox* ckbTableComment;
    QCheckBox* ckbColumnComment;
    QCheckBox* ckbPrimaryKey;
    QCheckBox* ckbIndex;
    QCheckBox* ckbCheck;
    QCheckBox* ckbUnique;
    QCheckBox* ckbSequence;
    QCheckBox* ckbType;
    QCheckBox* ckbTypeBody;
    QCheckBox* ckbProcAndFunc;
    QCheckBox* ckbPackage;
    QCheckBox* ckbPackageBody;
    QCheckBox* ckbTrigger;
    QCheckBox* ckbSynonym;
    QCheckBox* ckbPrivilege;
    QCheckBox* ckbView;
    QCheckBox* ckbForeignKey;
    QCheckBox* ckbGeneratedCheck;
    QPushButton* btnExit;
    QPushButton* btnCreateSQL;

    // The check box that gates the section.
    QCheckBox* CheckBox(TSection section) const;
    // The sections whose boxes are ticked.
    TSectionSet CheckedSections() const;
    // Ticks the boxes of the sections in the set and clears the others.
    void SetCheckedSections(const TSectionSet& sections);

    // Esc and the close box give the cancel result rather than the toolkit's 0.
    void reject() override;
};

}  // namespace fendrake
