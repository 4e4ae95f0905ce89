#pragma once
// The template-5 waiting box: the default layout's box in the template-5 dialog colour. (The
// Malaysia layout has a waiting box of the same name: this one lives in the layout's namespace.)

#include "dialog/progress_dialog.h"

namespace t5_dialog {

class DialogLoading : public ProgressDialog {
    Q_OBJECT
public:
    explicit DialogLoading(QWidget* parent = nullptr);
};

}  // namespace t5_dialog
