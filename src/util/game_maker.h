#pragma once
// The game providers, in the order whose index the provider mappings of type_util use.
// `unknown` stands for every provider code this client does not know.

enum class GameMaker {
    rich, jili, fc, jdb, playstar, ae, acewin, wm, evolution, pg,
    betconstruc, kingmaker, ds, aesexy, dg, ezugi, ka, mg, yesbingo, pp,
    b2b, hacksaw, bti, t1, play8, spadegaming, a1, habanero, cq9, clubsuncity,
    rsgslot, bng, b2bsportsbook, b2blottery, playtech, dragoonsoft, mega888, marioclub, joker, advantplay,
    pussy, kiss918, vr, iloveu, bigpot, eg, luckysport, fastspin, pgs, hrlive,
    marblesgaming, alibaba, rg, oncasino, acewin2, allbetgmaing,
    unknown,
};

constexpr int kGameMakerCount = int(GameMaker::unknown) + 1;
