#include "ui/UiToolkitTypes.h"

#include "ui/GridLayoutGroup3D.h"
#include "ui/LazyTransform.h"
#include "ui/RectTransformData.h"
#include "ui/TransformData.h"
#include "ui/VideoRecordingFingerController.h"

void RegisterUiToolkitTypes() {
    engine::Register<TransformData>();
    engine::Register<RectTransformData>();
    engine::Register<GridLayoutGroup3D>();
    engine::Register<LazyTransform::UpdateMode>();
    engine::Register<LazyTransform>();
    engine::Register<VideoRecordingFingerController>();
}
