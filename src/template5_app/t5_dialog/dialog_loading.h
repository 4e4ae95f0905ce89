#pragma once
// The template-5 waiting box: the kit's waiting box in the template-5 dialog colour. (The
// Malaysia layout has a waiting box of the same name: this one lives in the layout's namespace.)

#include "kit/activity_box.h"

namespace t5_dialog {

class DialogLoading : public kit::ActivityBox {
    Q_OBJECT
public:
    explicit DialogLoading(QWidget* parent = nullptr);
};

}  // namespace t5_dialog
