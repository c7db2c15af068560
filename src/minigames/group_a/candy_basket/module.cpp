/*
 * Adds the candy basket game's script components to the scene registry in a single call.
 */
#include "minigames/group_a/candy_basket/module.h"

#include "minigames/group_a/candy_basket/candy_basket.h"

void CandyBasket::Register(Engine::Registry& registry) {
    registry.Add<BallsAndSweetController, RimboScript, BasketScript, GameEnd, GameBalloonsController, BallonScript,
                 CandyScript, CandysScript, CoinScript, MovingCoin, AddCoin>();
}
