/*
 * Turns the device's safe area into two offsets in the root's design units and writes them to the
 * listed objects. OnCreated runs Initialize, which finds the root and computes both offsets; the
 * two setters can also be called from outside with other values.
 */
#include "framework/behaviours/UISafeAreaOffsetController.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

void SetHeights(const std::vector<Ref<Object>>& objects, float y) {
    // Replaces y and keeps x and z. Because nothing is added to the old y, a repeated call doesn't
    // push the objects further.
    for (const Ref<Object> object : objects) object->SetLocalPosition(WithY(object->LocalPosition(), y));
}

}  // namespace

QL_COMPONENT(UISafeAreaOffsetController);

void UISafeAreaOffsetController::Describe(Members& members) {
    QL_FIELDS(m_cUIRoot, m_listOffsetList_Top, m_listOffsetList_Bottom);
}

void UISafeAreaOffsetController::Initialize() {
    if (!m_cUIRoot) m_cUIRoot = Owner().GetInParents<Root>();
    ComputeSafeAreaOffest();
}

void UISafeAreaOffsetController::ComputeSafeAreaOffest() {
    const Rect safe = Device::Current().SafeArea();
    const Vec2 screen = Device::Current().screenSize;
    const Vec4 ratios(safe.min / screen, safe.Size() / screen);
    Log::Info("safe area: x {}, y {}, width {}, height {}", safe.min.x, safe.min.y, safe.Size().x, safe.Size().y);
    Log::Info("screen: width {}, height {}", screen.x, screen.y);
    Log::Info("ratios: x {}, y {}, width {}, height {}", ratios.x, ratios.y, ratios.z, ratios.w);
    // Without a root the measurements are logged but nothing moves.
    if (!m_cUIRoot) return;

    const float bottom = ratios.y * Root::kDesignHeight;
    // The top offset is zero or negative for a safe area within the screen. On a screen 2000 high
    // with a safe area from 100 to 1800, the ratios are 0.05 and 0.85, so bottom is 0.05 and top
    // -0.10 of the design height.
    const float top = bottom + ratios.w * Root::kDesignHeight - Root::kDesignHeight;
    Log::Info("root: width {}, height {}", Root::kDesignWidth, Root::kDesignHeight);
    Log::Info("offsets: top {}, bottom {}", top, bottom);
    SetSafeAreaOffset_Top(top);
    SetSafeAreaOffset_Bottom(bottom);
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Top(float fOffset) {
    SetHeights(m_listOffsetList_Top, fOffset);
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Bottom(float fOffset) {
    SetHeights(m_listOffsetList_Bottom, fOffset);
}

}  // namespace ql
