// TARVİK on 150 damaged sets of its documents (see bozuk_belgeler.mjs).
import { bozukBelgeler } from './bozuk_belgeler.mjs';

bozukBelgeler('tarvik');
