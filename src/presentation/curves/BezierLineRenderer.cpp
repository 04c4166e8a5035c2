/*
 * Samples a quadratic Bezier curve into the points of a line renderer. UpdatePoints compares the
 * present positions and segment count with those last drawn, and rebuilds the line only when they
 * differ, so calling it every frame costs little.
 */
#include "presentation/curves/BezierLineRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(BeszierLinerenderer_ControlPoint);
REGISTER_COMPONENT(BezierLineRenderer);

void BeszierLinerenderer_ControlPoint::SetBezierLineRenderer(BezierLineRenderer& parent) {
    mParent = &parent;
}

BezierLineRenderer::Parameters::Parameters(const BezierLineRenderer& src)
    : mStartPoint(src.mStartPoint->Position()),
      mEndPoint(src.mEndPoint->Position()),
      mControlPoint(src.mControlPoint->Position()),
      mNbSegment(src.mSegmentCount) {}

void BezierLineRenderer::Describe(Fields& fields) {
    FIELD(mControlPoint);
    FIELD(mStartPoint);
    FIELD(mEndPoint);
    FIELD(mLineRenderer);
    FIELD(mSegmentCount);
    FIELD(mRealTime);
    FIELD(mManualUpdate);
}

void BezierLineRenderer::OnStart() {
    // When disabled, the component gets no frame updates, and the line changes only when
    // UpdatePoints is called. It is still laid once here.
    SetEnabled(mRealTime && !mManualUpdate);
    UpdatePoints();
}

Vec3 BezierLineRenderer::CalculateBezierQuadraticPosition(float t, const Parameters& param) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * param.mStartPoint + 2 * u * t * param.mControlPoint + t * t * param.mEndPoint;
}

void BezierLineRenderer::UpdatePoints() {
    if (!mControlPoint || !mStartPoint || !mEndPoint || !mLineRenderer)
        return;
    if (mCurrentParameters && mCurrentParameters->Equals(*this))
        return;
    mCurrentParameters.emplace(*this);

    if (!mScript)
        mScript = mControlPoint->GetComponent<BeszierLinerenderer_ControlPoint>();
    if (mScript)
        mScript->SetBezierLineRenderer(*this);

    mLineRenderer->mPoints.clear();
    // Both ends are included, so 50 segments give 51 points.
    for (int i = 0; i <= mSegmentCount; ++i)
        mLineRenderer->mPoints.push_back(
            CalculateBezierQuadraticPosition(InverseLerp(0, mSegmentCount, i), *mCurrentParameters));
}
