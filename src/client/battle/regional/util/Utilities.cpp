/*
 * Gathers small helpers: colours by side, MD5 hashes as hex text, and a matrix handed to a
 * material.
 */
#include "client/battle/regional/util/ColorData.h"
#include "client/battle/regional/util/MD5Creater.h"
#include "client/battle/regional/util/MatrixTRS.h"
#include "platform/base/Hash.h"
#include "platform/base/Strings.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ColorData);
REGISTER_COMPONENT(MatrixTRS);

Color ColorData::ColorOf(FriendType side) const {
    switch (side) {
        case FriendType::Self: return selfColor;
        case FriendType::Ally: return allyColor;
        case FriendType::Enemy: return enemyColor;
    }
    // Reached only when the side holds none of the three named values; it then gets the enemy's
    // colour.
    return enemyColor;
}

std::string MD5Creater::GetMD5Hash(std::string_view inputString) {
    return engine::ToUpper(engine::ToHex(engine::Md5(inputString)));
}

std::string MD5Creater::GetMD5Hash(Lower, std::string_view input) {
    return engine::ToHex(engine::Md5(input));
}

// The hash may come in either letter case, so the upper-case text of the first overload matches as
// well.
bool MD5Creater::CheckMD5Hash(Lower, std::string_view input, std::string_view hash) {
    return engine::EqualsIgnoreCase(GetMD5Hash(Lower{}, input), hash);
}

engine::Mat4 MatrixTRS::Matrix() const {
    return engine::Mat4::TRS(translation, Quat::Euler(eulerAngles), scale);
}

void MatrixTRS::SetMaterial(const Ref<engine::Material>& material) const {
    if (!material) return;
    const engine::Mat4 matrix = Matrix();
    // Column c goes to element c of the property's vector array, so its reader has to rebuild the
    // matrix by columns.
    Vec4 columns[4];
    for (int c = 0; c < 4; ++c) columns[c] = matrix.Column(c);
    material->SetVectors(matrixName, columns);
}
