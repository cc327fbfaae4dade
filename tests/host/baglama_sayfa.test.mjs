// The page side of the binding protocol in a real JavaScript engine: the generated stubs post
// call messages, the native side answers, and the reply scripts settle exactly the right promise
// with exactly the value.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import vm from 'node:vm';

const arac = process.env.OV_BETIK_URET;

function yerel(mesajlar) {
  const cikti = execFileSync(arac, { input: mesajlar.join('\n') + '\n' });
  return JSON.parse(cikti.toString('utf8'));
}

function sayfa() {
  const gonderilen = [];
  const ctx = vm.createContext({});
  vm.runInContext('var window = globalThis;', ctx);
  ctx.chrome = { webview: { postMessage: (s) => gonderilen.push(s) } };
  vm.runInContext('window.external={invoke:s=>window.chrome.webview.postMessage(s)}', ctx);
  for (const s of yerel([]).init) vm.runInContext(s, ctx);
  return { ctx, gonderilen };
}

// Calls page functions, hands their messages to the native side, runs the replies.
async function cagir(cagrilar) {
  const { ctx, gonderilen } = sayfa();
  const sozler = cagrilar.map((c) => vm.runInContext(c, ctx));
  const { cevaplar } = yerel(gonderilen);
  for (const liste of cevaplar) for (const s of liste) vm.runInContext(s, ctx);
  const sonuc = await Promise.allSettled(sozler);
  return { sonuc, ctx, gonderilen };
}

const zor = 'tırnak " ters \\ satır\nsonu \r sekme\t \u2028 \u2029 😀 </script><!-- & ' + "'";

test('values arrive exactly', async () => {
  const { sonuc, gonderilen } = await cagir([
    `window.yanki(${JSON.stringify(zor)})`,
    'window.yanki({a: [1, 2.5, null, true], "ş": "ğ"})',
    'window.yanki()', // wrong arity: the native side rejects
    'window.topla(2, 3)',
  ]);
  assert.deepEqual(sonuc[0], { status: 'fulfilled', value: zor });
  assert.deepEqual(JSON.parse(JSON.stringify(sonuc[1].value)), { a: [1, 2.5, null, true], 'ş': 'ğ' });
  assert.deepEqual(sonuc[2], { status: 'rejected', reason: 'function arguments mismatch' });
  assert.equal(sonuc[3].value, 5);
  assert.deepEqual(JSON.parse(gonderilen[3]), { id: 4, method: 'topla', params: [2, 3] });
});

test('errors reject with the text, not an error object', async () => {
  const { sonuc } = await cagir([`window.hata(${JSON.stringify(zor)})`]);
  assert.equal(sonuc[0].status, 'rejected');
  assert.equal(sonuc[0].reason, zor);
});

test('registry counts from 1 and clears settled entries', async () => {
  const { ctx, gonderilen } = await cagir(['window.topla(1, 1)', 'window.topla(2, 2)']);
  assert.deepEqual(gonderilen.map((m) => JSON.parse(m).id), [1, 2]);
  assert.equal(vm.runInContext('window._rpc.nextSeq', ctx), 3);
  assert.equal(vm.runInContext('1 in window._rpc && window._rpc[1] === undefined', ctx), true);
});

test('a hand-made call for an unbound name resolves with null', async () => {
  const { ctx } = sayfa();
  vm.runInContext('window._rpc[41] = {resolve: v => window.sonuc = v, reject: () => {}}', ctx);
  const { cevaplar } = yerel(['{"id":41,"method":"yok","params":[]}']);
  for (const s of cevaplar[0]) vm.runInContext(s, ctx);
  assert.equal(vm.runInContext('window.sonuc', ctx), null);
});

test('a strange binding name stays one name', async () => {
  const { sonuc } = await cagir(['window["\\"garip ad</script>"]()']);
  assert.equal(sonuc[0].value, 'tamam');
});
