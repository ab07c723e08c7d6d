<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>chronicle</name>
    <message>
        <source>Бюджет</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>бюджет</source>
        <translation>money</translation>
    </message>
    <message>
        <source>Настроение</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>настроение</source>
        <translation>mood</translation>
    </message>
    <message>
        <source>предел настроения</source>
        <translation>mood limit</translation>
    </message>
    <message>
        <source>Сытость</source>
        <translation>Fullness</translation>
    </message>
    <message>
        <source>сытость</source>
        <translation>fullness</translation>
    </message>
    <message>
        <source>предел сытости</source>
        <translation>fullness limit</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>здоровье</source>
        <translation>health</translation>
    </message>
    <message>
        <source>предел здоровья</source>
        <translation>health limit</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>образование</source>
        <translation>education</translation>
    </message>
    <message>
        <source>последний месяц</source>
        <translation>last month</translation>
    </message>
    <message>
        <source>последний год</source>
        <translation>last year</translation>
    </message>
    <message>
        <source>вся жизнь</source>
        <translation>whole life</translation>
    </message>
    <message>
        <source>Промежуток: </source>
        <translation>Range: </translation>
    </message>
    <message>
        <source>. Записей пока нет.</source>
        <translation>. No records yet.</translation>
    </message>
    <message>
        <source>, с </source>
        <translation>, from </translation>
    </message>
    <message>
        <source> по </source>
        <translation> to </translation>
    </message>
    <message>
        <source>: последнее </source>
        <translation>: latest </translation>
    </message>
    <message>
        <source>, наименьшее </source>
        <translation>, lowest </translation>
    </message>
    <message>
        <source>, наибольшее </source>
        <translation>, highest </translation>
    </message>
    <message>
        <source>График жизни</source>
        <translation>Life chart</translation>
    </message>
    <message>
        <source>Записей пока нет</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Дней</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Как окончилась</source>
        <translation>How it ended</translation>
    </message>
    <message>
        <source>Макс. бюджет</source>
        <translation>Max. money</translation>
    </message>
    <message>
        <source>Лучшая работа</source>
        <translation>Best job</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Файл прежних жизней был повреждён и отложен как %1; начат новый.</source>
        <translation>The past-lives file was damaged and has been set aside as %1; a new one was started.</translation>
    </message>
    <message>
        <source>Файл прежних жизней повреждён, и его не отложить: %1</source>
        <translation>The past-lives file is damaged and cannot be set aside: %1</translation>
    </message>
    <message>
        <source>Умер: настроение</source>
        <translation>Died: mood</translation>
    </message>
    <message>
        <source>Умер: здоровье</source>
        <translation>Died: health</translation>
    </message>
    <message>
        <source>Умер: сытость</source>
        <translation>Died: fullness</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Game loaded</translation>
    </message>
    <message>
        <source>выход из игры</source>
        <translation>quit the game</translation>
    </message>
</context>
<context>
    <name>computer</name>
    <message>
        <source>Нет вооще</source>
        <translation>None atall</translation>
    </message>
    <message>
        <source>Нет вооще|0</source>
        <translation>None atall|0</translation>
    </message>
    <message>
        <source>Процессор</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>ОЗУ</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Видеокарта</source>
        <translation>Video card</translation>
    </message>
    <message>
        <source>Винчестер</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>Модем</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Сканер</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>У вас недостаточно денег на покупку %1 за $%2</source>
        <translation>You don&apos;t have enough money to buy %1 for $%2</translation>
    </message>
    <message>
        <source>Я тоже много хочу!!!</source>
        <translation>I want lots of stuff too!!!</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен 486 DX2-66, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+</source>
        <translation>Wimpy machine!!!! Needs a 486 DX2-66, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Pentium 133, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+</source>
        <translation>Wimpy machine!!!! Needs a Pentium 133, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Pentium 133, 1.3 Gb IDE, 16 Mb RAM, S3 Trio 64V+</source>
        <translation>Wimpy machine!!!! Needs a Pentium 133, 1.3 Gb IDE, 16 Mb RAM, S3 Trio 64V+</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+</source>
        <translation>Wimpy machine!!!! Needs a Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Intel Pentium II 350 MHz MMX,10 Gb IDE, 64 Mb RAM, nVidia Riva 128</source>
        <translation>Wimpy machine!!!! Needs an Intel Pentium II 350 MHz MMX,10 Gb IDE, 64 Mb RAM, nVidia Riva 128</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Celeron 300A, 10 Gb IDE, 32 Mb RAM, S3 Trio 64V+</source>
        <translation>Wimpy machine!!!! Needs a Celeron 300A, 10 Gb IDE, 32 Mb RAM, S3 Trio 64V+</translation>
    </message>
    <message>
        <source>Слабая машинка!!!! Нужен Intel Pentium III 650 MHz SSE2, 32 Gb EIDE, 64 Mb RAM, nVidia Riva TNT</source>
        <translation>Wimpy machine!!!! Needs an Intel Pentium III 650 MHz SSE2, 32 Gb EIDE, 64 Mb RAM, nVidia Riva TNT</translation>
    </message>
    <message>
        <source>Установи Windows 3.1!!!!</source>
        <translation>Install Windows 3.1!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 95!!!!</source>
        <translation>Install Windows 95!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 2000!!!!</source>
        <translation>Install Windows 2000!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 98!!!!</source>
        <translation>Install Windows 98!!!!</translation>
    </message>
    <message>
        <source>Установи Windows NT4!!!!</source>
        <translation>Install Windows NT4!!!!</translation>
    </message>
    <message>
        <source>Установи UNIX!!!!</source>
        <translation>Install UNIX!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 98 и nVidia Riva TNT!!!!</source>
        <translation>Install Windows 98 and nVidia Riva TNT!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 98 и nVidia Riva TNT2!!!!</source>
        <translation>Install Windows 98 and nVidia Riva TNT2!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 98 и nVidia GeForce 256!!!!</source>
        <translation>Install Windows 98 and nVidia GeForce 256!!!!</translation>
    </message>
    <message>
        <source>Установи Windows 95</source>
        <translation>Install Windows 95</translation>
    </message>
    <message>
        <source>Установи Windows 98</source>
        <translation>Install Windows 98</translation>
    </message>
    <message>
        <source>Установи Windows 3.1</source>
        <translation>Install Windows 3.1</translation>
    </message>
    <message>
        <source>Ну у Вас и запросы...</source>
        <translation>My, aren&apos;t we demanding...</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Введите чит:</source>
        <translation>Enter cheat:</translation>
    </message>
    <message>
        <source>Наконец-то</source>
        <translation>At last</translation>
    </message>
    <message>
        <source>Вы прошли всю игру</source>
        <translation>You&apos;ve beaten the whole game</translation>
    </message>
    <message>
        <source>Быстрый</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Скорость игры: Быстрая</source>
        <translation>Game speed: Fast</translation>
    </message>
    <message>
        <source>Нормальный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Скорость игры: Нормальная</source>
        <translation>Game speed: Normal</translation>
    </message>
    <message>
        <source>Медленный</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Скорость игры: Медленная</source>
        <translation>Game speed: Slow</translation>
    </message>
    <message>
        <source>января</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 %3 г. - </source>
        <translation>%1 %2 %3 - </translation>
    </message>
    <message>
        <source>Сложный</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Сложность: Сложная</source>
        <translation>Difficulty: Hard</translation>
    </message>
    <message>
        <source>Сложность: Нормальная</source>
        <translation>Difficulty: Normal</translation>
    </message>
    <message>
        <source>Простой</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Сложность: Лёгкая</source>
        <translation>Difficulty: Easy</translation>
    </message>
    <message>
        <source>Критический уровень настроения</source>
        <translation>Critical mood level</translation>
    </message>
    <message>
        <source>Вы спрыгнули с 15 этажа и разбились насмерть!!!</source>
        <translation>You jumped off the 15th floor and fell to your death!!!</translation>
    </message>
    <message>
        <source>Дара Тимина</source>
        <translation>Dara Timina</translation>
    </message>
    <message>
        <source>Вы скончались от полученных травм. Время смерти -- %1</source>
        <translation>You died of your injuries. Time of death -- %1</translation>
    </message>
    <message>
        <source>Желаю тебе быть большим и тольстым</source>
        <translation>May you grow big and fatt</translation>
    </message>
    <message>
        <source>Вы умерли голодной смертью!</source>
        <translation>You starved to death!</translation>
    </message>
    <message>
        <source>Файл справочной информации &apos;%1&apos; не найден или ошибка доступа!</source>
        <translation>Help file &apos;%1&apos; not found or cannot be read!</translation>
    </message>
    <message>
        <source>Файл лицензионного соглашения &apos;%1&apos; не найден или ошибка доступа!</source>
        <translation>Licence agreement file &apos;%1&apos; not found or cannot be read!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>…

(Файл слишком велик: показаны только первые %1 КБ.)</source>
        <translation>…

(The file is too big: only the first %1 KB are shown.)</translation>
    </message>
    <message>
        <source>Вы не выбрали уровень сложности игры. Сложность будет установлена по-умелчанию (нормальная)</source>
        <translation>You didn&apos;t pick a difficulty level. The difficulty will be set to defualt (normal)</translation>
    </message>
    <message>
        <source>Ты чё, ослеп???</source>
        <translation>You blind or what???</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Неверный вызов процедуры или аргумент</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Индекс вне допустимого диапазона</source>
        <translation>Index out of range</translation>
    </message>
    <message>
        <source>Несовпадение типов</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>Диск заполнен</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Слишком длинный путь к файлу</source>
        <translation>File path too long</translation>
    </message>
    <message>
        <source>Ошибка доступа к пути или файлу</source>
        <translation>Path/file access error</translation>
    </message>
    <message>
        <source>Путь не найден</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Системная ошибка: Недостаточно памяти для выполнения команды. Закройте часть приложений и повторите попытку</source>
        <translation>System error: Not enough memory to carry out the command. Close some applications and try again</translation>
    </message>
    <message>
        <source>Ошибка приложения или системная ошибка: Несовпадение типов данных! Обратитесь к разработчику! Программа может работать некорректно.</source>
        <translation>Application or system error: Data type mismatch! Contact the developer! The program may not work correctly.</translation>
    </message>
    <message>
        <source>Возникла непредвиденная ошибка № %1 : %2. Программа может некорректно работать. Обратитесь к разработчику!</source>
        <translation>An unexpected error occurred, No. %1 : %2. The program may not work correctly. Contact the developer!</translation>
    </message>
</context>
<context>
    <name>events</name>
    <message>
        <source>Сообщение от бомжа в мусорке: Твоя жена тебя выгнала на улицу!!!</source>
        <translation>Message from the bum in the dumpster: Your wife has thrown you out on the street!!!</translation>
    </message>
    <message>
        <source>Сообщение от твоей жены: Ты напился, милый, у тебя украли кошелёк с %1 баксами!!!</source>
        <translation>Message from your wife: You got drunk, honey, and someone stole your wallet with %1 bucks in it!!!</translation>
    </message>
    <message>
        <source>Сообщение от твоей жены: Сволочь!!! Где все деньги, всё на своё барахло от интел копишь!!!</source>
        <translation>Message from your wife: You swine!!! Where&apos;s all the money, saving it all up for your Intel junk!!!</translation>
    </message>
    <message>
        <source>Сообщение от уборщицы: Старый дурак, ты посмотри что ты на полу сделал, пьяница!!! С тебя $10!!!</source>
        <translation>Message from the cleaning lady: You old fool, look what you&apos;ve done on the floor, you drunk!!! That&apos;s $10 from you!!!</translation>
    </message>
    <message>
        <source>Сообщение от контролёра в трамвае: Ну что браток, помнишь заветную фразу: &apos;&apos;за безбилетный проезд штраф $15!!!&apos;&apos;!!! Плати, сынок!!!</source>
        <translation>Message from the tram inspector: Well then, bro, remember the magic words: &apos;&apos;riding without a ticket is a $15 fine!!!&apos;&apos;!!! Pay up, sonny!!!</translation>
    </message>
    <message>
        <source>Сообщение от твоего любимого бомжа: Спасибо, что дал мне $15, я вижу ты несчастен и неконтролируешь свои поступки!!!</source>
        <translation>Message from your favourite bum: Thanks for giving me $15, I can see you&apos;re unhappy and can&apos;tcontrol what you do!!!</translation>
    </message>
    <message>
        <source>Сообщение от твоей жены: Сволочь!!!! Подонок!!!!! Кусок безобразный!!!! Ты изменил мне с этой.... с этой.... с этой нехорошей женщиной!!!! Плати мне $50, а если нету, то я тебя убью!!!</source>
        <translation>Message from your wife: You swine!!!! You scumbag!!!!! You ugly lump!!!! You cheated on me with that.... with that.... with that nasty woman!!!! Pay me $50, and if you ain&apos;t got it, I&apos;ll kill you!!!</translation>
    </message>
    <message>
        <source>Сообщение от майора милиции Ряпушкина Д.С: Сынок, ты попал на такие налоги!!!! Ты вчера вывел свою жену под Ниогарский Водопад, т.к. она тебе изменила, но чтобы ты её не убил вооще, она тебе дала $150 (какая жена твоя богатая)!!!</source>
        <translation>Message from police major Ryapushkin D.S: Sonny, you&apos;ve been hit with such taxes!!!! Yesterday you took your wife to Niogara Falls &apos;cos she cheated on you, but so you wouldn&apos;t kill her atall, she gave you $150 (what a rich wife you&apos;ve got)!!!</translation>
    </message>
    <message>
        <source>Сообщение от Вашего ребёнка: Папа, я тут на твой открытый компьютер уранила кружку парного молока!!! И искры посыпались с %1!!!</source>
        <translation>Message from your child: Daddy, I just droped a mug of fresh milk on your open computer!!! And sparks came flying out of the %1!!!</translation>
    </message>
    <message>
        <source>Сообщение от Вашего босса: Уважаемый %1! Вы уволены!!!</source>
        <translation>Message from your boss: Dear %1! You&apos;re fired!!!</translation>
    </message>
    <message>
        <source>Сообщение от Майора Милиции Сазонова Е.К.: Мне очень жаль, но к вам пробрались грабители и стащили %1 долларов.</source>
        <translation>Message from Police Major Sazonov E.K.: I&apos;m very sorry, but burglars got into your place and nicked %1 dollars.</translation>
    </message>
    <message>
        <source>Сообщение от хирурга Лисова П.Р.: Кто-то напал на Вас и сломал ребро!</source>
        <translation>Message from surgeon Lisov P.R.: Somebody attacked you and broke one of your ribs!</translation>
    </message>
    <message>
        <source>Вы прошли компьютерные курсы!</source>
        <translation>You&apos;ve finished the computer courses!</translation>
    </message>
    <message>
        <source>Доцент</source>
        <translation>The Professor</translation>
    </message>
    <message>
        <source>Поздравляем. Теперь Вы -- %1</source>
        <translation>Congratulations. Now you&apos;re -- %1</translation>
    </message>
    <message>
        <source>Поздравляем! Вы имеете два высших образования!!!</source>
        <translation>Congratulations! You&apos;ve got two university degrees!!!</translation>
    </message>
    <message>
        <source>Сообщение от Налогового Инспектора: Пора платить налоги!!! Вы заплатили %1 долларов</source>
        <translation>Message from the Tax Inspector: Time to pay your taxes!!! You paid %1 dollars</translation>
    </message>
</context>
<context>
    <name>family</name>
    <message>
        <source>Поздравляю! Вчера ты нашел свою жену! А сегодня ты женился! Поздравляем!!!!!</source>
        <translation>Congrats! Yesterday you found your wife! And today you got married! Congratulations!!!!!</translation>
    </message>
    <message>
        <source>Жениться или не жениться... Поздно!!!</source>
        <translation>To marry or not to marry... Too late!!!</translation>
    </message>
    <message>
        <source>От тебя ушла жена!!! Поздравляю!</source>
        <translation>Your wife has left you!!! Congrats!</translation>
    </message>
    <message>
        <source>Наконец-то</source>
        <translation>At last</translation>
    </message>
    <message>
        <source>Но не тут-то было! Она забрала детей и ты каждый месяц должен выплачивать ей $%1 !!!</source>
        <translation>Not so fast! She took the kids, and now you pay her $%1 a month !!!</translation>
    </message>
    <message>
        <source>ARMAGEDDON</source>
        <translation>ARMAGEDDON</translation>
    </message>
    <message>
        <source>Поздравляем! У тебя родился сын!</source>
        <translation>Congratulations! You&apos;ve had a baby boy!</translation>
    </message>
    <message>
        <source>Медсестра</source>
        <translation>Nurse</translation>
    </message>
    <message>
        <source>Поздравляем! У тебя родилась дочка!</source>
        <translation>Congratulations! You&apos;ve had a baby girl!</translation>
    </message>
    <message>
        <source>Медбрат</source>
        <translation>Male nurse</translation>
    </message>
    <message>
        <source>NO WIFE</source>
        <translation>NO WIFE</translation>
    </message>
    <message>
        <source>PRST:%1:%2</source>
        <translation>PRST:%1:%2</translation>
    </message>
    <message>
        <source>LEFT:%1:%2</source>
        <translation>LEFT:%1:%2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillmoret 1.5 — игра о жизни в большом городе.

Идея и сценарий: Tarnovel
Программирование: Tarnovel
Рисунки: мастерская Tarnovel
Тексты и шутки: друзья и игроки

Спасибо всем, кто играл в первые версии, находил ошибки и присылал идеи.

Игра распространяется бесплатно. Условия — в меню «Справка», пункт «Лицензионное соглашение».</source>
        <translation>Quillmoret 1.5 — a game about life in the big city.

Idea and story: Tarnovel
Programming: Tarnovel
Art: Tarnovel studio
Texts and jokes: friends and players

Thanks to everyone who played the first versions, found bugs and sent in ideas.

The game is free. For the terms, see the “Help” menu, item “Licence Agreement”.</translation>
    </message>
    <message>
        <source>Версия 1.5 для Windows и Linux</source>
        <translation>Version 1.5 for Windows and Linux</translation>
    </message>
    <message>
        <source>© 2001–2026 Tarnovel. Все права защищены.</source>
        <translation>© 2001–2026 Tarnovel. All rights reserved.</translation>
    </message>
    <message>
        <source>Tarnovel, ул. Кленовая, 15, г. Кварцевск
http://tarnovel.test</source>
        <translation>Tarnovel, 15 Klenovaya St, Kvartsevsk
http://tarnovel.test</translation>
    </message>
    <message>
        <source>Ваши идеи и пожелания присылайте на ideas@tarnovel.test — лучшие войдут в новую версию!</source>
        <translation>Send your ideas and wishes to ideas@tarnovel.test — the best will go into the next version!</translation>
    </message>
    <message>
        <source>Программа:
code@tarnovel.test</source>
        <translation>Programming:
code@tarnovel.test</translation>
    </message>
    <message>
        <source>Рисунки города:</source>
        <translation>Town pictures:</translation>
    </message>
    <message>
        <source>О системе...</source>
        <translation>System Info...</translation>
    </message>
    <message>
        <source>О Quillmoret 1.5</source>
        <translation>About Quillmoret 1.5</translation>
    </message>
</context>
<context>
    <name>frmChronicle</name>
    <message>
        <source>Последний месяц</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Последний год</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Вся жизнь</source>
        <translation>Whole life</translation>
    </message>
    <message>
        <source>Летопись.csv</source>
        <translation>Chronicle.csv</translation>
    </message>
    <message>
        <source>События.csv</source>
        <translation>Events.csv</translation>
    </message>
    <message>
        <source>Прежние жизни.csv</source>
        <translation>Past lives.csv</translation>
    </message>
    <message>
        <source>Более ранние записи (%1) не сохранены: летопись хранит последние %2.</source>
        <translation>Earlier entries (%1) were not kept: the chronicle keeps the latest %2.</translation>
    </message>
    <message>
        <source>Работа: Спец. по комп. безоп.</source>
        <translation>Job: Security expert</translation>
    </message>
    <message>
        <source>Летопись</source>
        <translation>Chronicle</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Прежние жизни</source>
        <translation>Past Lives</translation>
    </message>
    <message>
        <source>Сохранить как CSV...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Промежуток:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>До победы</source>
        <translation>Road to Victory</translation>
    </message>
    <message>
        <source>События жизни</source>
        <translation>Life events</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Бюджет: $</source>
        <translation>Money: $</translation>
    </message>
    <message>
        <source>
больше $</source>
        <translation>
more than $</translation>
    </message>
    <message>
        <source>, цель взята</source>
        <translation>, goal reached</translation>
    </message>
    <message>
        <source>
нужно больше $</source>
        <translation>
need more than $</translation>
    </message>
    <message>
        <source>Работа: </source>
        <translation>Job: </translation>
    </message>
    <message>
        <source>
выше некуда</source>
        <translation>
can&apos;t go higher</translation>
    </message>
    <message>
        <source>
нужна «</source>
        <translation>
need “</translation>
    </message>
    <message>
        <source>»</source>
        <translation>”</translation>
    </message>
    <message>
        <source>Компьютер: рейтинг </source>
        <translation>Computer: rating </translation>
    </message>
    <message>
        <source>
лучше не бывает</source>
        <translation>
as good as it gets</translation>
    </message>
    <message>
        <source>
нужен </source>
        <translation>
need </translation>
    </message>
    <message>
        <source>Сохранить как CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>Could not write the file %1</translation>
    </message>
</context>
<context>
    <name>frmEducation</name>
    <message>
        <source>Школа... Без неё -- никуда...</source>
        <translation>School... No way around it...</translation>
    </message>
    <message>
        <source>Если вы начнёте ходить в школу, то Ваш уровень образования будет увеличиваться на 10% каждый месяц. Оплата за обучение взымается ежемесячно по $50.</source>
        <translation>If you start going to school, your education will rise by 10% every month. School costs $50 a month.</translation>
    </message>
    <message>
        <source>Ходить в школу - +10 к обр.  - $50</source>
        <translation>Go to school - +10 educ.  - $50</translation>
    </message>
    <message>
        <source>Если Вы начнёте ходить на компьютерные курсы, то Ваш статус будет увеличиваться на один уровень каждый месяц. Оплата за курсы взымается ежемесячно по $75</source>
        <translation>If you start going to computer courses, your status will rise by one rank every month. The courses cost $75 a month</translation>
    </message>
    <message>
        <source>Ходить на комп. курсы - +1 к комп. зн. - $75</source>
        <translation>Go to comp. courses - +1 comp. skill - $75</translation>
    </message>
    <message>
        <source>Повышение квалификации</source>
        <translation>Further Training</translation>
    </message>
    <message>
        <source>Бросить эти курсы</source>
        <translation>Drop these courses</translation>
    </message>
    <message>
        <source>Ходить на курсы</source>
        <translation>Go to courses</translation>
    </message>
    <message>
        <source>Бросить эту школу</source>
        <translation>Drop this school</translation>
    </message>
    <message>
        <source>Ходить в школу</source>
        <translation>Go to school</translation>
    </message>
    <message>
        <source>Закончил эти курсы!</source>
        <translation>Done with these courses!</translation>
    </message>
    <message>
        <source>Закончил эту школу!</source>
        <translation>Done with this school!</translation>
    </message>
</context>
<context>
    <name>frmHappy</name>
    <message>
        <source>Безопастный отдых</source>
        <translation>Safe liesure</translation>
    </message>
    <message>
        <source>Что желаете?</source>
        <translation>What&apos;ll it be?</translation>
    </message>
    <message>
        <source>В казино - +20% - $25</source>
        <translation>Casino - +20% - $25</translation>
    </message>
    <message>
        <source>В ресторан - +25% - $50</source>
        <translation>Restaurant - +25% - $50</translation>
    </message>
    <message>
        <source>В сауну - +50% - $75</source>
        <translation>Sauna - +50% - $75</translation>
    </message>
    <message>
        <source>5 мин. отдых - +5% - $5</source>
        <translation>5 min. rest - +5% - $5</translation>
    </message>
    <message>
        <source>Перерыв - +10% - $15</source>
        <translation>Break - +10% - $15</translation>
    </message>
    <message>
        <source>Развлечения</source>
        <translation>Entertainment</translation>
    </message>
</context>
<context>
    <name>frmHard</name>
    <message>
        <source>Железо оно и на Тайване железо</source>
        <translation>Hardware is hardware, even in Taiwan</translation>
    </message>
    <message>
        <source>Железо</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>%1 - %2 - $%3</source>
        <translation>%1: %2 $%3</translation>
    </message>
</context>
<context>
    <name>frmHospital</name>
    <message>
        <source>Лечиться -- не учиться!</source>
        <translation>Healing&apos;s no schooling!</translation>
    </message>
    <message>
        <source>Без взяток:</source>
        <translation>No bribes:</translation>
    </message>
    <message>
        <source>Полный курс - +50% - $250</source>
        <translation>Full course - +50% - $250</translation>
    </message>
    <message>
        <source>Лекарства - +15% - $100</source>
        <translation>Medicine - +15% - $100</translation>
    </message>
    <message>
        <source>Вывих - +2% - $20</source>
        <translation>Sprain - +2% - $20</translation>
    </message>
    <message>
        <source>Осмотр - +0% - $2</source>
        <translation>Check-up - +0% - $2</translation>
    </message>
    <message>
        <source>Роды - + 75% - 50%h - $250</source>
        <translation>Birth - + 75% - 50%h - $250</translation>
    </message>
    <message>
        <source>Выпить водки - +10 - $20</source>
        <translation>Drink vodka - +10 - $20</translation>
    </message>
    <message>
        <source>Выпить спирта+10+10h $25</source>
        <translation>Drink spirit+10+10h $25</translation>
    </message>
    <message>
        <source>Госпиталь</source>
        <translation>Hospital</translation>
    </message>
</context>
<context>
    <name>frmLocGame</name>
    <message>
        <source>Сохранённые игры:</source>
        <translation>Saved games:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Доступные игры:</source>
        <translation>Available games:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Скорость игры: %GameSpeed%</source>
        <translation>Game speed: %GameSpeed%</translation>
    </message>
    <message>
        <source>Сложность игры: %GameLevel%</source>
        <translation>Difficulty: %GameLevel%</translation>
    </message>
    <message>
        <source>Компьютер (Hardware)</source>
        <translation>Computer (Hardware)</translation>
    </message>
    <message>
        <source>Процессор:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>ОЗУ:</source>
        <translation>RAM:</translation>
    </message>
    <message>
        <source>Видеокарта:</source>
        <translation>Video card:</translation>
    </message>
    <message>
        <source>Винчестер:</source>
        <translation>Hard disk:</translation>
    </message>
    <message>
        <source>Модем:</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Звук:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Сканер:</source>
        <translation>Scanner:</translation>
    </message>
    <message>
        <source>Принтер:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Компьютер (Software)</source>
        <translation>Computer (Software)</translation>
    </message>
    <message>
        <source>Прочее:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Настроение</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>Сытость</source>
        <translation>Fullness</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Семья</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Железо</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Программы</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Развлечения</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Больница</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Школа</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Выход в свет</source>
        <translation>Go Online</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Сохранить игру...</source>
        <translation>&amp;Save Game...</translation>
    </message>
    <message>
        <source>З&amp;агрузить игру...</source>
        <translation>&amp;Load Game...</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Апгрейд компьютера</source>
        <translation>&amp;Upgrade Computer</translation>
    </message>
    <message>
        <source>&amp;Установка ПО</source>
        <translation>&amp;Install Software</translation>
    </message>
    <message>
        <source>&amp;Развлечения</source>
        <translation>&amp;Entertainment</translation>
    </message>
    <message>
        <source>&amp;Больница</source>
        <translation>&amp;Hospital</translation>
    </message>
    <message>
        <source>&amp;Магазин</source>
        <translation>&amp;Shop</translation>
    </message>
    <message>
        <source>Ц&amp;ентр занятости</source>
        <translation>&amp;Job Centre</translation>
    </message>
    <message>
        <source>&amp;Школа</source>
        <translation>S&amp;chool</translation>
    </message>
    <message>
        <source>&amp;Выход в свет</source>
        <translation>Go &amp;Online</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Летопись...</source>
        <translation>Ch&amp;ronicle...</translation>
    </message>
    <message>
        <source>&amp;Уровень игры</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>С&amp;корость игры</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Лицензионное соглашение</source>
        <translation>&amp;Licence Agreement</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Язык / Language</source>
        <translation>Lan&amp;guage / Язык</translation>
    </message>
    <message>
        <source>Работа: %1 ($%2/день)</source>
        <translation>Job: %1 ($%2/day)</translation>
    </message>
    <message>
        <source>%1 Мб</source>
        <translation>%1 Mb</translation>
    </message>
    <message>
        <source>Сохранить игру сейчас???</source>
        <translation>Save the game now???</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>ОС:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>Антивирус:</source>
        <translation>Antivirus:</translation>
    </message>
    <message>
        <source>Программ-е:</source>
        <translation>Programming:</translation>
    </message>
    <message>
        <source>Графика:</source>
        <translation>Graphics:</translation>
    </message>
    <message>
        <source>Интернет:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>Развлечения:</source>
        <translation>Entertainment:</translation>
    </message>
</context>
<context>
    <name>frmNetwork</name>
    <message>
        <source>http://soft.tarnovel.test -- Самый свежий софт!</source>
        <translation>http://soft.tarnovel.test -- The freshest soft!</translation>
    </message>
    <message>
        <source>Всемирная паутина и один паук</source>
        <translation>World Wide Web and one spider</translation>
    </message>
    <message>
        <source>Звонить ($1/час)</source>
        <translation>Dial ($1/hour)</translation>
    </message>
    <message>
        <source>Звонить</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Выход в свет</source>
        <translation>Go Online</translation>
    </message>
</context>
<context>
    <name>frmPause</name>
    <message>
        <source>Игра приостановлена</source>
        <translation>Game Paused</translation>
    </message>
    <message>
        <source>Свернуть игру</source>
        <translation>Minimise Game</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save Game</translation>
    </message>
</context>
<context>
    <name>frmPlayerName</name>
    <message>
        <source>Введите Ваше имя</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>Введите Ваше имя и выберите уровень сложности, нажмите ОК и играйте!</source>
        <translation>Enter your name and pick a difficulty level, press OK and play!</translation>
    </message>
    <message>
        <source>Введите Ваше имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Имя игрока</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>Введите корректное имя</source>
        <translation>Enter a valid name</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>frmShop</name>
    <message>
        <source>What are you wating for...</source>
        <translation>What are you wating for...</translation>
    </message>
    <message>
        <source>Заправка</source>
        <translation>Refuel</translation>
    </message>
    <message>
        <source>Биг-Мак с сыром - +10% - $15</source>
        <translation>Big Mac with cheese - +10% - $15</translation>
    </message>
    <message>
        <source>Хэппи-Мил с детьми +20%-$45- -15%h</source>
        <translation>Happy Meal w/ kids +20%-$45- -15%h</translation>
    </message>
    <message>
        <source>Альпен Гольд с Нескафе - +50 $120</source>
        <translation>Alpen Gold with Nescafe - +50 $120</translation>
    </message>
    <message>
        <source>Яичница с чесноком +15%-$10-20%h</source>
        <translation>Garlic fried eggs +15%-$10-20%h</translation>
    </message>
    <message>
        <source>Просто нормально пожрать +75%-$60</source>
        <translation>Just some proper grub +75%-$60</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
</context>
<context>
    <name>frmSoft</name>
    <message>
        <source>А Вы удалили MS DOS 1.0?</source>
        <translation>Did you delete MS DOS 1.0?</translation>
    </message>
    <message>
        <source>Софт</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ОС - </source>
        <translation>OS - </translation>
    </message>
    <message>
        <source>Антивирус - </source>
        <translation>Antivirus - </translation>
    </message>
    <message>
        <source>Прог-е - </source>
        <translation>Prog - </translation>
    </message>
    <message>
        <source>Графика - </source>
        <translation>Graphics - </translation>
    </message>
    <message>
        <source>Интернет - </source>
        <translation>Internet - </translation>
    </message>
    <message>
        <source>Игра - </source>
        <translation>Game - </translation>
    </message>
</context>
<context>
    <name>frmVirus</name>
    <message>
        <source>На Вашем компьютере обнаружен злой вирус!</source>
        <translation>An evil virus has been found on your computer!</translation>
    </message>
    <message>
        <source>Убить антивирусником</source>
        <translation>Zap it with antivirus</translation>
    </message>
    <message>
        <source>Отпустить на волю</source>
        <translation>Set it free</translation>
    </message>
    <message>
        <source>Внимание! Вирус!</source>
        <translation>Warning! Virus!</translation>
    </message>
</context>
<context>
    <name>frmWork</name>
    <message>
        <source>Центр занятости населения</source>
        <translation>Public Job Centre</translation>
    </message>
    <message>
        <source>Смена работы</source>
        <translation>Change jobs</translation>
    </message>
    <message>
        <source>Дворник - $10</source>
        <translation>Janitor - $10</translation>
    </message>
    <message>
        <source>Сантехник -$15</source>
        <translation>Plumber -$15</translation>
    </message>
    <message>
        <source>Инженер - $20</source>
        <translation>Engineer - $20</translation>
    </message>
    <message>
        <source>Мененджер - $80</source>
        <translation>Mananger - $80</translation>
    </message>
    <message>
        <source>Дизайнер $95</source>
        <translation>Designer $95</translation>
    </message>
    <message>
        <source>Архитектор - $115</source>
        <translation>Architect - $115</translation>
    </message>
    <message>
        <source>Бухгалтер - $125</source>
        <translation>Accountant - $125</translation>
    </message>
    <message>
        <source>Программист - $150</source>
        <translation>Programmer - $150</translation>
    </message>
    <message>
        <source>Сисадмин - $175</source>
        <translation>Sysadmin - $175</translation>
    </message>
    <message>
        <source>Спец. по комп. безоп. $200</source>
        <translation>Security expert $200</translation>
    </message>
    <message>
        <source>Хакер - $540</source>
        <translation>Hacker - $540</translation>
    </message>
    <message>
        <source>Босс hakc-фирмы - $750</source>
        <translation>Hakc-firm boss - $750</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
</context>
<context>
    <name>jobs</name>
    <message>
        <source>Нифига!</source>
        <translation>No flippin&apos; way!</translation>
    </message>
    <message>
        <source>Безработный</source>
        <translation>Unemployed</translation>
    </message>
    <message>
        <source>Дворник</source>
        <translation>Janitor</translation>
    </message>
    <message>
        <source>Сантехник</source>
        <translation>Plumber</translation>
    </message>
    <message>
        <source>Инженер</source>
        <translation>Engineer</translation>
    </message>
    <message>
        <source>Мененджер</source>
        <translation>Mananger</translation>
    </message>
    <message>
        <source>Дизайнер</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Архитектор</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Бухгалтер</source>
        <translation>Accountant</translation>
    </message>
    <message>
        <source>Программист</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Сисадмин</source>
        <translation>Sysadmin</translation>
    </message>
    <message>
        <source>Спец. по комп. безоп.</source>
        <translation>Security expert</translation>
    </message>
    <message>
        <source>Хакер</source>
        <translation>Hacker</translation>
    </message>
    <message>
        <source>Босс hack-фирмы</source>
        <translation>Hack-firm boss</translation>
    </message>
    <message>
        <source>Поумнейте до 25%</source>
        <translation>Smarten up to 25%</translation>
    </message>
    <message>
        <source>Поумнейте до 35% и станьте Юзером с Windows 3.1</source>
        <translation>Smarten up to 35% and become a User with Windows 3.1</translation>
    </message>
    <message>
        <source>Поумнейте до 45% и станьте Юзером с Windows 95</source>
        <translation>Smarten up to 45% and become a User with Windows 95</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows 98 и Adobe Photoshop 6 и сканером Mustek 600 CP, станьте Ламером и поумнейте до 60%</source>
        <translation>Get a computer with Windows 98 and Adobe Photoshop 6 and a Mustek 600 CP scanner, become a Lamer and smarten up to 60%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows 98 и Adobe Photoshop 6, станьте Ламером и поумнейте до 65%</source>
        <translation>Get a computer with Windows 98 and Adobe Photoshop 6, become a Lamer and smarten up to 65%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows 98, станьте Юзером и поумнейте до 70%</source>
        <translation>Get a computer with Windows 98, become a User and smarten up to 70%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows NT4, станьте Программером и поумнейте до 85%</source>
        <translation>Get a computer with Windows NT4, become a Prog-er and smarten up to 85%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows 2000 с 56000 bps V.90 модемом, станьте Сисадмином и поумнейте до 85%</source>
        <translation>Get a computer with Windows 2000 with a 56000 bps V.90 modem, become an Admin and smarten up to 85%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Windows Millenium, станьте Сисадмином и поумнейте до 90%</source>
        <translation>Get a computer with Windows Millenium, become an Admin and smarten up to 90%</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Linux с DVB 2 Mb/s Satelette Device за $600, станьте Хакером и поумнейте до 98</source>
        <translation>Get a computer with Linux with a DVB 2 Mb/s Satelette Device for $600, become a Hacker and smarten up to 98</translation>
    </message>
    <message>
        <source>Приобретите компьютер с Unix с DVB 2 Mb/s Satelette Device за $600, станьте Профи и поумнейте до 100</source>
        <translation>Get a computer with Unix with a DVB 2 Mb/s Satelette Device for $600, become a Pro and smarten up to 100</translation>
    </message>
</context>
<context>
    <name>online</name>
    <message>
        <source>Установи 9600 bps модем, Microsoft Windows 95 и Mirosoft Internet Explorer 3.0</source>
        <translation>Install a 9600 bps modem, Microsoft Windows 95 and Mirosoft Internet Explorer 3.0</translation>
    </message>
    <message>
        <source>Слабая машинка</source>
        <translation>Wimpy machine</translation>
    </message>
    <message>
        <source>Файл анекдотов &apos;%1&apos; не найден</source>
        <translation>Joke file &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>Ошибка 541</source>
        <translation>Error 541</translation>
    </message>
    <message>
        <source>Файл анекдотов &apos;%1&apos; повреждён или имеет неверный формат</source>
        <translation>Joke file &apos;%1&apos; is damaged or in the wrong format</translation>
    </message>
    <message>
        <source>Ошибка 745</source>
        <translation>Error 745</translation>
    </message>
    <message>
        <source>Файл анекдотов &apos;%1&apos; слишком велик: анекдоты взяты только из его первых %2 МБ</source>
        <translation>Joke file &apos;%1&apos; is too big: jokes are taken from its first %2 MB</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>(Анекдот слишком длинный, конец не показан.)</source>
        <translation>(The joke is too long; its end is not shown.)</translation>
    </message>
</context>
<context>
    <name>places</name>
    <message>
        <source>Вам это не по карману</source>
        <translation>You can&apos;t afford it</translation>
    </message>
    <message>
        <source>Тонкий кошелёк</source>
        <translation>Thin wallet</translation>
    </message>
    <message>
        <source>Доктор Ромов: Извините, но мы лечем только за деньги</source>
        <translation>Doctor Romov: Sorry, but we only treet for money</translation>
    </message>
    <message>
        <source>Центральная клиническая больница</source>
        <translation>Central Clinical Hospital</translation>
    </message>
    <message>
        <source>Шеф-Повор: А ну убирайся отсюда!!!!!!</source>
        <translation>Head Cheff: Get outta here!!!!!!</translation>
    </message>
    <message>
        <source>Идиот!</source>
        <translation>Idiot!</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Нет у вас антивируса! Вирус сожрал %1 баксов!</source>
        <translation>You&apos;ve got no antivirus! The virus gobbled up %1 bucks!</translation>
    </message>
    <message>
        <source>Поздравляю! Вирус убит!</source>
        <translation>Congrats! The virus is dead!</translation>
    </message>
    <message>
        <source>Не повезло! Он сожрал %1 баксов!</source>
        <translation>Bad luck! It gobbled up %1 bucks!</translation>
    </message>
    <message>
        <source>Вирус сожрал %1 баксов!</source>
        <translation>The virus gobbled up %1 bucks!</translation>
    </message>
</context>
<context>
    <name>saves</name>
    <message>
        <source>%1. Введите корректное имя</source>
        <translation>%1. Enter a valid name</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Игру здесь не сохранить: в папку программы писать нельзя, а домашней папки у вас нет!</source>
        <translation>The game can&apos;t be saved here: the program&apos;s folder is read-only, and you have no home folder!</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>Некорректная версия</source>
        <translation>Wrong version</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>Файл игры %1 не найден!</source>
        <translation>Game file %1 not found!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>В имени не может быть управляющих знаков (табуляции, перевода строки)</source>
        <translation>A name can&apos;t contain control characters (tabs, line breaks)</translation>
    </message>
    <message>
        <source>В имени не может быть знака «%1»</source>
        <translation>A name can&apos;t contain the character “%1”</translation>
    </message>
    <message>
        <source>«%1» — имя устройства Windows, так игру не назвать</source>
        <translation>“%1” is a Windows device name, a game can&apos;t be called that</translation>
    </message>
    <message>
        <source>Имя не может кончаться точкой</source>
        <translation>A name can&apos;t end with a dot</translation>
    </message>
    <message>
        <source>Имя не может кончаться пробелом</source>
        <translation>A name can&apos;t end with a space</translation>
    </message>
    <message>
        <source>Имя слишком длинное для файла, сократите его</source>
        <translation>The name is too long for a file, shorten it</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип файла:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
