/*
 * Blends position, rotation and scale between two sets of values by a curve read over time, writes
 * the result to a node and reports it to two callbacks. Play sets up the state and calls
 * ForceUpdate once itself; later calls of ForceUpdate move the time on until the passes are used
 * up.
 */
#include "client/battle/regional/util/TransformTween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace {

// fmod keeps the sign, and only y is then lifted out of the negatives: -90 becomes 270 in y but
// stays -90 in x and z.
Vec3 Normalised(Vec3 r) {
    const float y = std::fmod(r.y, 360.f);
    return {std::fmod(r.x, 360.f), y < 0 ? y + 360 : y, std::fmod(r.z, 360.f)};
}

}  // namespace

Vec3 TransformTween::EulersAngleToDirection(Vec3 e) {
    return Quat::Euler(e) * Vec3::Forward();
}

// Rotation goes through a facing direction, which holds no roll, while the immediate path in Play
// sets the Euler angles themselves.
void TransformTween::Apply(Vec3 position, Vec3 rotation, Vec3 scale) const {
    if (!m_transfrom) return;
    m_transfrom->SetPosition(position);
    const Vec3 facing = EulersAngleToDirection(rotation);
    if (facing != Vec3{}) m_transfrom->SetRotation(Quat::LookRotation(facing));
    m_transfrom->SetLocalScale(scale);
}

void TransformTween::Play(Ref<engine::Node> target, const engine::Curve* curve, OnValue onValue, OnUpdate update,
                          ETweenType type, int count) {
    _bLock = false;
    m_TweenType = type;
    m_Count = count;
    m_transfrom = std::move(target);
    // Passing false ends a running tween without reporting kOver and keeps the node just stored,
    // which true would drop.
    StopTween(false);
    if (!curve || count < 1 || curve->Keys().size() <= 1) {
        if (m_transfrom) {
            m_transfrom->SetPosition(_ToPos);
            m_transfrom->SetEuler(_ToRot);
            m_transfrom->SetLocalScale(_ToScale);
        }
        if (onValue) {
            onValue(1);
            onValue(kOver);
        }
        if (update) update(_ToPos, _ToRot, _ToScale);
        return;
    }
    m_fTime = 0;
    m_TweenCurve = *curve;
    _FromRot = Normalised(_FromRot);
    _ToRot = Normalised(_ToRot);
    m_onValue = std::move(onValue);
    m_onUpdateValue = std::move(update);
    m_bEnterTween = true;
    m_fMaxTime = m_TweenCurve.Keys().back().time;
    if (m_TweenType == ETweenType::Mirror) {
        // From the initial 1, a first Mirror play flips to -1 and runs from the last key's time
        // down to 0; the next one runs up from 0.
        m_nSymbol = -m_nSymbol;
        m_fTime = m_nSymbol > 0 ? 0 : m_fMaxTime;
    } else {
        m_fTime = 0;
        m_nSymbol = 1;
        // There and back are two passes, so a count of 2 makes four.
        if (m_TweenType == ETweenType::Pingpong) m_Count *= 2;
    }
    ForceUpdate();
}

void TransformTween::ForceUpdate(float) {
    if (!m_bEnterTween) return;
    m_fTime = std::clamp(m_fTime + engine::Time::Delta() * static_cast<float>(m_nSymbol), 0.f, m_fMaxTime);
    const float f = m_TweenCurve(m_fTime);
    _T = _ToPos * f + _FromPos * (1 - f);
    _R = _ToRot * f + _FromRot * (1 - f);
    _S = _ToScale * f + _FromScale * (1 - f);
    Apply(_T, _R, _S);
    if (m_onUpdateValue) m_onUpdateValue(_T, _R, _S);
    const bool passEnded = (m_nSymbol > 0 && m_fTime >= m_fMaxTime) || (m_nSymbol < 0 && m_fTime <= 0);
    if (!passEnded) {
        if (m_onValue) m_onValue(f);
        return;
    }
    if (--m_Count <= 0) {
        m_transfrom = nullptr;
        m_bEnterTween = false;
        if (m_onValue) m_onValue(kOver);
        _bLock = false;
        return;
    }
    if (m_TweenType == ETweenType::Pingpong) m_nSymbol = -m_nSymbol;
    m_fTime = m_nSymbol < 0 ? m_fMaxTime : 0;
}

void TransformTween::StopTween(bool bSetEnd) {
    if (bSetEnd) {
        Apply(_ToPos, _ToRot, _ToScale);
        if (m_onUpdateValue) m_onUpdateValue(_ToPos, _ToRot, _ToScale);
        m_transfrom = nullptr;
        if (m_onValue) m_onValue(kOver);
        _bLock = false;
    }
    m_bEnterTween = false;
}
