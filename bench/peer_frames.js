// What the browser peers share with bench/browser_costs.mjs: the designed
// values from the address's fragment (JSON), and a roll of design.frames
// frames every design.interval_ms, each drawn by draw(frame), its times in
// window.peer (window.peerStart begins one).
const design = JSON.parse(decodeURIComponent(location.hash.slice(1)));

function offerRolls(draw) {
  window.peer = { times: [], done: true };
  window.peerStart = () => {
    window.peer = { times: [], done: false };
    let frame = 0;
    const timer = setInterval(() => {
      draw(frame);
      window.peer.times.push(performance.now());
      if (++frame === design.frames) {
        clearInterval(timer);
        window.peer.done = true;
      }
    }, design.interval_ms);
  };
  document.documentElement.dataset.rollwheel = 'ready';
}
