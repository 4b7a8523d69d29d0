// The layout of the common items form: service life t, cover c, the structure factor γi and
// the material factor γc with its manual entry, which is usable only with "手動入力".
#pragma once

#include "start/common_items_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CCommonItemsDlg : public StepDialogOf<CommonItemsForm> {
    Q_OBJECT
  public:
    CCommonItemsDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<CommonItemsForm> { using type = CCommonItemsDlg; };

} // namespace vorla::ui
