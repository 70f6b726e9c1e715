#pragma once

#include <string>

#include "engine/scene/object.h"

namespace frostrow {

// One cell of the skin page.
class SkinIteam final : public Component {
public:
    enum class SkinShowType { ComingSoon, Unlock, Lock, Select };

    int id = 0;
    // The term of the skin's name.
    std::string name;
    Ref<Object> comingSoon;
    Ref<Object> Skeleton;
    Ref<Object> lockSkin;
    Ref<Object> selectSkin;
    Ref<Object> selectLight;

    // As of the last check.
    SkinShowType ShowType() const { return skinShowType; }
    void CheckSkin();
    void SetSelectLight(bool lit) { selectLight->SetActive(lit); }

    void OnEnable() override;

private:
    SkinShowType skinShowType = SkinShowType::ComingSoon;
};

}  // namespace frostrow
