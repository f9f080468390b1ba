// The first house: the splash picture over the street being built unseen, then a quick change to the street.
#pragma once

#include "app/GameMediator.h"

class LogoMediator : public GameMediator {
public:
    // How long the splash shows before the change to the street starts.
    static constexpr float kSplashTime = 1.5f;

    static LogoMediator* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onRun();
    void endCallBack();

    const char* getKindName() const override { return "LogoMediator"; }

private:
    void addSplash();
};
