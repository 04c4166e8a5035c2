#include "presentation/helpers/LookAt.h"

#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "presentation/math/PlaneGeometry.h"

REGISTER_COMPONENT(EasyLookAt2D);
REGISTER_COMPONENT(LookAtCam);

void EasyLookAt2D::Describe(Fields& fields) {
    FIELD(mTarget);
    FIELD(mImmediate);
    FIELD(mRotateSpeed);
    FIELD(mOffset);
}

void EasyLookAt2D::OrientToTarget(bool instant) {
    if (!mTarget)
        return;
    Transform& own = GetTransform();
    const float angle = GeometryHelper::AngleBetweenVector2(own.Position(), mTarget->Position());
    const Quat wanted = AngleAxis(angle + mOffset, WORLD_FORWARD);
    own.SetRotation(instant ? wanted : Slerp(own.Rotation(), wanted, Time::Delta() * mRotateSpeed));
}

void LookAtCam::Describe(Fields& fields) {
    FIELD(mFollowHeight);
}

void LookAtCam::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    Vec3 toLook = camera->GetTransform().Position();
    if (!mFollowHeight)
        toLook.y = GetTransform().Position().y;
    GetTransform().LookAt(toLook);
}
